-- Structure update list of a company database.
-- Read by schema/lista_pasos.cpp; the marker and directive syntax is described in schema/lista_pasos.h.
-- @lista actualizacion
-- A1
INSERT INTO `proceso` (`pro_id`, `pro_desc`) VALUES (8, 'Configuración'), (9, 'Transporte')
-- A2
INSERT INTO `pro_usuario` (`id_pro`, `tipo`, `codigo`) VALUES (8, 'V', '000000000'), (9, 'V', '000000000')
-- A3
INSERT INTO `pro_usuario` (`id_pro`, `tipo`, `codigo`) VALUES (8, 'V', '99999999'), (9, 'V', '99999999')
-- A4
INSERT INTO `pro_usuario` (`id_pro`, `tipo`, `codigo`) VALUES (8, 'V', '12345678'), (9, 'V', '12345678')
-- A5
ALTER TABLE `vendedores` ADD `inventario` int(1) NOT NULL DEFAULT '0'
-- A6
ALTER TABLE `vendedores` ADD `lectura` int(1) NOT NULL DEFAULT '0'
-- A7
ALTER TABLE `vendedores` ADD `incluir` int(1) NOT NULL DEFAULT '-1'
-- A8
ALTER TABLE `vendedores` ADD `modificar` int(1) NOT NULL DEFAULT '-1'
-- A9
ALTER TABLE `vendedores` ADD `eliminar` int(1) NOT NULL DEFAULT '-1'
-- A10
ALTER TABLE `vendedores` ADD `alerta_inv` int(1) NOT NULL DEFAULT '0'
-- A11
ALTER TABLE `vendedores` ADD `email` varchar(250) NULL
-- A12
CREATE TABLE IF NOT EXISTS `mano_obra` (
  `mo_id` int(10) NOT NULL AUTO_INCREMENT,
  `mo_fecha` date NOT NULL,
  `mo_trab` int(10) NOT NULL,
  `mo_dpto` int(10) NOT NULL,
  `mo_art` varchar(30) DEFAULT NULL,
  `mo_op` int(10) NOT NULL,
  `mo_cp` float(10,2) NOT NULL DEFAULT '0.00',
  `mo_cd` float(10,2) NOT NULL DEFAULT '0.00',
  `mo_obser` varchar(255) NOT NULL,
  `mo_hi` time NOT NULL,
  `mo_hf` time NOT NULL,
  `mo_tipo` int(10) NOT NULL,
  `mo_status` varchar(30) NOT NULL DEFAULT 'PENDIENTE',
  `mo_id_mov` int(10) DEFAULT NULL,
  `mo_alm` int(10) DEFAULT NULL,
  `mo_com` int(10) DEFAULT NULL,
  `mo_lote` varchar(100) DEFAULT NULL,
  `mo_vcto` date DEFAULT NULL,
  `mo_horad` float(5,2) NOT NULL DEFAULT '0.00',
  `mo_maq` int(11) DEFAULT NULL,
  PRIMARY KEY (`mo_id`),
  KEY `fk_motrab` (`mo_trab`),
  KEY `fk_moart` (`mo_art`),
  KEY `mo_maq` (`mo_maq`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1 AUTO_INCREMENT=1
-- A13
ALTER TABLE `mano_obra`
  ADD CONSTRAINT `fk_moart` FOREIGN KEY (`mo_art`) REFERENCES `articulos` (`codigo`) ON DELETE CASCADE ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_motrab` FOREIGN KEY (`mo_trab`) REFERENCES `trabajador` (`Id_trabajador`) ON DELETE CASCADE ON UPDATE CASCADE,
  ADD CONSTRAINT `mano_obra_ibfk_1` FOREIGN KEY (`mo_maq`) REFERENCES `maquinaria` (`maq_id`) ON UPDATE CASCADE
-- A14
CREATE TABLE `requisicion` (
  `req_id` int(10) NOT NULL,
  `req_fecha` date NOT NULL,
  `req_trab` int(10) NOT NULL,
  `req_comen` varchar(200) NOT NULL,
  `req_status` varchar(20) NOT NULL DEFAULT 'PENDIENTE',
  `req_fecha_anu` date NULL DEFAULT NULL,
  `req_user` varchar(50) NOT NULL,
  `req_art` varchar(30) NOT NULL,
  `req_cantidad` double(12,2) NOT NULL DEFAULT '0',
  `req_solicitada` double(12,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`req_id`, `req_fecha`, `req_art`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A15
ALTER TABLE `clientes` ADD `cod_div` int(10) NULL DEFAULT NULL
-- A16 @limpiar
CREATE TABLE `division` (
  `div_id` int(10) NOT NULL,
  `div_des` varchar(50) NOT NULL DEFAULT '',
  PRIMARY KEY (`div_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A17 @si A16
INSERT INTO `division` (`div_id`, `div_des`) VALUES ('1', 'Centroccidental'), ('2', 'Centro'), ('3', 'Otros Estados')
-- A18 @limpiar
CREATE TABLE `cod_imp` (
  `cod_id` varchar(3) NOT NULL,
  `cod_des` varchar(60) NOT NULL,
  PRIMARY KEY (`cod_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A19 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Efectivo', '101')
-- A20 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Efectivo-Cheque', '102')
-- A21 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Efectivo-Tarjeta', '103')
-- A22 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Efectivo-Deposito', '104')
-- A23 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Efectivo', '105')
-- A24 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Cheque', '106')
-- A25 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Cheque-Tarjeta', '107')
-- A26 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Cheque-Deposito', '108')
-- A27 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Tarjeta', '109')
-- A28 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Tarjeta-Deposito', '110')
-- A29 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Deposito', '111')
-- A30 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Efectivo-Cheque-Tarjeta', '112')
-- A31 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('EfectFivo-Cheque-Deposito', '113')
-- A32 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Cheque-Tarjeta-Deposito', '114')
-- A33 @si A18
INSERT INTO `cod_imp` (`cod_des`, `cod_id`) VALUES ('Efectivo-Cheque-Tarjeta-Deposito', '115')
-- A34
ALTER TABLE `empresa` ADD `cc_dev` varchar(50) NOT NULL DEFAULT ''
-- A35
ALTER TABLE `tipo_doc_pers` ADD `logo` int(1) NOT NULL DEFAULT '0'
-- A36
ALTER TABLE `empresa`
  ADD `pvp1` varchar(50) NOT NULL DEFAULT 'Precio Venta 1',
  ADD `pvp2` varchar(50) NOT NULL DEFAULT 'Precio Venta 2',
  ADD `pvp3` varchar(50) NOT NULL DEFAULT 'Precio Venta 3',
  ADD `pvp4` varchar(50) NOT NULL DEFAULT 'Precio Venta 4'
-- A37 @limpiar
ALTER TABLE `enccompra` ADD `biva_adi` double(15,5) NOT NULL DEFAULT '0' AFTER `nro_comp_islr2`
-- A38 @si A37
ALTER TABLE `enccompra`
  CHANGE `piva_adi` `piva_adi` double(15,5) NOT NULL DEFAULT '0.00',
  CHANGE `tiva_adi` `tiva_adi` double(15,5) NOT NULL DEFAULT '0.00'
-- A39 @si A37
INSERT INTO `iva` (`Tipoiva`, `fechad`, `fechah`, `valor`) VALUES ('C', '2009-03-14 00:00:00', NULL, 27.00000)
-- A40
CREATE TABLE `mes_lae` (
  `mes_id` int(2) NOT NULL,
  `mes_anio` int(4) NOT NULL,
  `mes_lae` varchar(20) NOT NULL,
  `mes_ut` float(10,2) NOT NULL,
  `mes_ali` float(10,2) NOT NULL,
  `mes_monto` float(10,2) NOT NULL,
  `mes_mut` float(10,2) NOT NULL,
  `mes_reb` float(10,2) NOT NULL,
  `mes_ret` float(10,2) NOT NULL,
  `mes_pagar` float(10,2) NOT NULL,
  `mes_dif` float(10,2) NOT NULL,
  `mes_reg` date NOT NULL,
  PRIMARY KEY (`mes_id`, `mes_anio`, `mes_lae`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A41
CREATE TABLE `lae` (
  `lae_id` varchar(20) NOT NULL,
  `lae_des` varchar(200) NOT NULL,
  `lae_por` double(10,2) NOT NULL DEFAULT '0',
  `lae_mut` double(10,2) NOT NULL DEFAULT '0',
  `lae_aut` double(10,2) NOT NULL DEFAULT '0',
  `lae_reb` double(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`lae_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A42
ALTER TABLE `tipoart` ADD `id_lae` varchar(20) NOT NULL DEFAULT ''
-- A43
ALTER TABLE `empresa` ADD `iva_tmp` int(5) NOT NULL DEFAULT '0'
-- A44
ALTER TABLE `vehiculo` ADD `veh_chofer` int(10) NULL DEFAULT NULL
-- A45 @limpiar
CREATE TABLE `menu` (
  `codigo` varchar(20) NOT NULL DEFAULT '',
  `descripcion` varchar(200) NOT NULL DEFAULT '',
  `principal` int(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (`codigo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A46 @si A45
INSERT INTO `menu` (`codigo`, `descripcion`, `principal`) VALUES
('01', 'Contabilidad', -1),
('01.001', 'Plan de Cuentas', 0),
('01.002', 'Asientos Contables', 0),
('01.003', 'Centro de Costo', -1),
('01.003.001', 'Tipo de Centros de Costo', 0),
('01.004', 'Contabilizar Autom ticamente', 0),
('01.005', 'Activar Mes Administrativo/Contable', 0),
('01.006', 'Costos indirectos de fabricación', 0),
('01.007', 'Ajustar Costo de Producción', 0),
('01.008', 'Solicitudes Internas', 0),
('01.009', 'Solicitud de Mantenimiento', 0),
('01.010', 'Reporte Contables', -1),
('01.010.001', 'Libro Diario', 0),
('01.010.002', 'Libro Mayor', 0),
('01.010.003', 'Balance de Comprobación', 0),
('01.010.004', 'Estados Financieros', 0),
('01.010.005', 'Flujo de Efectivo', 0),
('01.010.006', 'Mayor General', 0),
('01.010.007', 'Plan de Cuentas', 0),
('01.010.008', 'Centro de Costos', -1),
('01.010.008.001', 'Centro de Costos', 0),
('01.010.008.002', 'Presupuesto', 0),
('01.010.008.003', 'Gastos por Partidas', 0),
('02', 'Movimientos Bancarios', -1),
('02.001', 'Cuentas Bancarias', 0),
('02.002', 'Transferencias', 0),
('02.003', 'Cierre de Cajas', 0),
('02.004', 'Beneficiario', 0),
('02.005', 'Procesar Pagos(Nómina)', -1),
('02.005.001', 'En Lotes', 0),
('02.005.002', 'Individual', 0),
('02.005.003', 'Retenciones', 0),
('02.006', 'Anticipos Aprobados', 0),
('02.007', 'Compromisos de Pago', -1),
('02.007.001', 'Generar', 0),
('02.007.002', 'Pagar', 0),
('02.007.003', 'Estado de Cuenta', 0),
('02.008', 'Solicitudes Internas', 0),
('02.009', 'Solicitud de Mantenimiento', 0),
('02.010', 'Reportes', -1),
('02.010.001', 'Movimientos Bancarios', 0),
('02.010.002', 'Relación de Comprobantes', 0),
('02.010.003', 'Anticipo a Proveedores', 0),
('02.010.004', 'Anticipo a Clientes', 0),
('03', 'Compras', -1),
('03.001', 'Artículos', 0),
('03.002', 'Proveedores', 0),
('03.015', 'Ordenes de Compras', 0),
('03.016', 'Notas de Recepción', 0),
('03.003', 'Compras Diarias', 0),
('03.004', 'Compras Importación', 0),
('03.005', 'Relación de Gastos', 0),
('03.006', 'CxP', 0),
('03.007', 'Verificar Stock Mínimos', 0),
('03.008', 'Activos Fijos', 0),
('03.009', 'Retenciones (Trabajadores)', 0),
('03.010', 'Solicitudes Internas', 0),
('03.011', 'Requisición Interna', 0),
('03.012', 'Solicitud de Mantenimiento', 0),
('03.013', 'Reportes', -1),
('03.013.001', 'Libro de Compras (Nacional)', 0),
('03.013.002', 'Libro de Compras (Importación)', 0),
('03.013.003', 'Relación de Gastos', 0),
('03.013.004', 'Resumen CxP', 0),
('03.013.005', 'Impuestos Municipales', 0),
('03.013.006', 'Estado de Cuenta', 0),
('03.013.007', 'Factura vs. Pagos', 0),
('03.013.008', 'Agenda de Pagos', 0),
('03.013.009', 'Compras Anuales', 0),
('03.013.010', 'Inventario', 0),
('03.013.011', 'Artículos', 0),
('03.013.012', 'Artículos por Maquinaria', 0),
('03.013.013', 'Compras por Artículos', 0),
('03.013.014', 'Compras por Proveedor', 0),
('03.013.015', 'Listado de Proveedores', 0),
('03.013.016', 'Activos Fijos', 0),
('03.013.017', 'ARC', 0),
('03.013.018', 'Retenciones de IVA', 0),
('03.013.019', 'Retenciones de ISLR', 0),
('03.013.020', 'Retenciones de ISLR2', 0),
('03.014', 'Reportes Adicionales', -1),
('03.014.001', 'Reportes de compras en el período', 0),
('03.014.002', 'Reportes de artículos en el período', 0),
('04', 'Ventas', -1),
('04.001', 'Artículos', 0),
('04.002', 'Zonas', 0),
('04.003', 'Clientes', 0),
('04.019', 'Notas de Entregas', 0),
('04.004', 'Ventas Diarias', 0),
('04.005', 'Presupuesto de Venta', 0),
('04.006', 'Apartado de Mercancía', 0),
('04.007', 'Relación de Ingresos', 0),
('04.008', 'Anticipo de Clientes', 0),
('04.009', 'CxC', 0),
('04.010', 'Cobranza en Lotes', 0),
('04.011', 'Cargar Resumen Máquina Fiscal', 0),
('04.012', 'Ajustar Precios', 0),
('04.013', 'Ajustar Factor', 0),
('04.014', 'Obras', 0),
('04.015', 'Solicitudes Internas', 0),
('04.016', 'Solicitud Mantenimiento', 0),
('04.017', 'Reportes', -1),
('04.017.001', 'Libros de Ventas', -1),
('04.017.001.001', 'Libros de Ventas(Cl sico)', 0),
('04.017.001.002', 'Libros de Ventas(M quina Fiscal)', 0),
('04.017.001.003', 'Libros de Ventas(Contribuyente Formal)', 0),
('04.017.001.004', 'Libros de Ventas(Quelvora Terceros)', 0),
('04.017.002', 'Resumen de Ventas', 0),
('04.017.003', 'Resumen de Ventas (Clínicas)', 0),
('04.017.004', 'Resumen Retención IVA', 0),
('04.017.005', 'Resumen ISRL', 0),
('04.017.006', 'Resumen ISRL 2', 0),
('04.017.007', 'Impuestos Municipales', 0),
('04.017.008', 'Resumen CxC', 0),
('04.017.009', 'Factura vs. Cobros', 0),
('04.017.010', 'Estado de Cuenta', 0),
('04.017.011', 'Resumen Consolidado', 0),
('04.017.012', 'Lista de Precios', -1),
('04.017.012.001', 'Cl sica', 0),
('04.017.012.002', 'Resumida', 0),
('04.017.013', 'An lisis CxC', 0),
('04.017.014', 'Ventas vs. Compras', 0),
('04.017.015', 'Ventas Anuales', 0),
('04.017.016', 'Ventas por Clientes', 0),
('04.017.017', 'Artículos por Clientes', 0),
('04.017.018', 'Ventas por Clientes Período', 0),
('04.017.019', 'Ventas por Vendedores', 0),
('04.017.020', 'Listado de Clientes', 0),
('04.017.021', 'Artículos Ventas/Compras', 0),
('04.017.022', 'Artículos Agrupados', 0),
('04.017.023', 'Servicios (Patente)', 0),
('04.017.024', 'Ingresos por Vendedor', 0),
('04.017.025', 'Total por Instalador', 0),
('04.017.026', 'Total por Cobrador', 0),
('04.017.027', 'Comisiones', -1),
('04.017.027.001', 'Clásica', 0),
('04.017.027.002', 'Resumida', 0),
('04.017.028', 'Ventas Semanales', 0),
('04.017.029', 'Productos m s Vendidos o Comprados', 0),
('04.017.030', 'Moldes y Piezas', 0),
('04.017.031', 'Cuadre de Caja', 0),
('04.017.032', 'Obras', 0),
('04.018', 'Reportes Fiscales', -1),
('04.018.001', 'Reporte X y Z', 0),
('04.018.002', 'Mantenimiento', 0),
('05', 'Inventarios', -1),
('05.001', 'Almacén', 0),
('05.002', 'Despacho de Mercancía', 0),
('05.003', 'Solicitudes Internas', 0),
('05.004', 'Requisición Interna', 0),
('05.005', 'Productos Terminados', 0),
('05.006', 'Ajustar Inventario', 0),
('05.007', 'Verificar Almacenes', 0),
('05.008', 'Solicitud de Mantenimiento', 0),
('05.009', 'Reportes', -1),
('05.009.001', 'Libro de Inventario', -1),
('05.009.001.001', 'Libro de Inventario', 0),
('05.009.001.002', 'Seniat(Modelo1)', 0),
('05.009.001.003', 'Seniat(Modelo1)', 0),
('05.009.002', 'Inventario General', 0),
('05.009.003', 'Productos por Almac‚n', 0),
('05.009.004', 'Movimientos por Almacenes', 0),
('05.009.005', 'Stocks M ximos y Mínimos', 0),
('05.009.006', 'Productos por Ubicación', 0),
('05.009.007', 'Movimientos de Inventarios', 0),
('05.009.008', 'Despacho de Mercancía', 0),
('05.009.009', 'Existencia por Lotes', 0),
('05.009.010', 'Artículos por Lotes', 0),
('05.009.011', 'Ajustes en el período', 0),
('05.009.012', 'Transporte', -1),
('05.009.012.001', 'Solicitudes por Vehículo', 0),
('05.009.012.002', 'Solicitudes por Transportista', 0),
('06', 'Configuración', -1),
('06.001', 'Ejercicio Económico', 0),
('06.002', 'Datos de la Empresa', 0),
('06.003', 'Correlativos', 0),
('06.004', 'Tipo de Documentos', 0),
('06.005', 'Retenciones ISLR', 0),
('06.006', 'Retenciones IVA', 0),
('06.007', 'I.P.C.', 0),
('06.008', 'I.V.A.', 0),
('06.009', 'Dólar', 0),
('06.010', 'Usuarios', 0),
('06.011', 'Agenda', 0),
('06.012', 'Auditoría', 0),
('06.013', 'Comisión Cobranza/Ventas', 0),
('06.014', 'Comisión Consulta', 0),
('06.014.001', 'Comisión Consulta', 0),
('06.015', 'Gastos Adicionales en Compras', 0),
('07', 'Transporte', -1),
('07.001', 'Vehículos', 0),
('07.002', 'Destino Tarifa', 0),
('07.003', 'Asignar Ruta', 0),
('07.004', 'Relación de Entrega', 0),
('07.005', 'Ajustar Tarifas', 0),
('07.006', 'Reportes', -1),
('07.006.001', 'Rutas por Transportista', 0),
('07.006.002', 'Comisión por Transportista', 0),
('07.006.003', 'Relación de Entrega', 0),
('08', 'Mantenimiento', -1),
('08.001', 'Solicitudes de Mantenimiento', 0),
('08.002', 'Solicitud de Materiales', 0),
('08.003', 'Solicitud Interna de Mantenimiento', 0),
('08.004', 'Planificar Mantenimientos', 0),
('08.005', 'Reportes', -1),
('08.005.001', 'Solicitudes por Periodos', 0),
('08.005.002', 'Insumos por Solicitudes', 0),
('08.005.003', 'Activos Fijos', 0),
('08.005.004', 'Maquinaria', 0),
('09', 'Producción', -1),
('09.001', 'Configuración', -1),
('09.001.001', 'Maquinarias', 0),
('09.001.002', 'Componentes', 0),
('09.001.003', 'Cotizar', 0),
('09.002', 'Ordenes de Producción (Productos en proceso)', 0),
('09.003', 'Mezclas (Batch)', 0),
('09.004', 'Mano de Obra', 0),
('09.005', 'Producción Continua', 0),
('09.006', 'Solicitudes Internas', 0),
('09.007', 'Solicitud de Mantenimiento', 0),
('09.008', 'Reportes', -1),
('09.008.001', 'Producción (Batch)', 0),
('09.008.002', 'Producción Detallada', 0),
('09.008.003', 'Despacho de Mercancía', 0),
('09.008.004', 'Artículos Facturados', 0),
('09.008.005', 'Mano de Obra', 0),
('09.008.006', 'Producción Continua', 0),
('09.008.007', 'Costo por Producción', 0),
('09.008.008', 'Costo de Producción Detallado ', 0),
('10', 'Gerencia', -1),
('10.001', 'Aprobar Anticipos', 0),
('10.002', 'Solicitudes Internas', 0),
('10.003', 'Gastos Semanales', 0),
('10.004', 'Ajustes de Precios', 0),
('11', 'Nóminas', -1),
('11.001', 'Maestros', -1),
('11.001.001', 'Procesos de Nóminas', 0),
('11.001.002', 'Parentesco', 0),
('11.001.003', 'Cargos', 0),
('11.001.004', 'Tipos de Empleados', 0),
('11.001.005', 'Turnos', 0),
('11.001.006', 'Trabajadores', 0),
('11.002', 'Procesos', -1),
('11.002.001', 'Constantes', 0),
('11.002.002', 'Conceptos', 0),
('11.002.003', 'Procesar Pago', 0),
('11.002.004', 'Valores Manuales', 0),
('11.002.005', 'Préstamos', 0),
('11.002.006', 'Vacaciones', 0),
('11.002.007', 'Utilidades', 0),
('11.002.008', 'Pre-Nómina', 0),
('11.002.009', 'Nómina', 0),
('11.002.010', 'Liquidación', 0),
('11.002.011', 'Configuración Avanzada de Conceptos', 0),
('11.002.012', 'Sueldo Integral', 0),
('11.003', 'Reportes', -1),
('11.003.001', 'Listado de Empleados', -1),
('11.003.001.001', 'Resumido', 0),
('11.003.001.002', 'Detallado', 0),
('11.003.001.003', 'Grupo Familiar', 0),
('11.003.002', 'Total a pagar trabajadores', 0),
('11.003.003', 'Total a pagar por conceptos', 0),
('11.003.004', 'Prestaciones ', -1),
('11.003.004.001', 'Fideicomiso', 0),
('11.003.004.002', 'LOTTT', 0),
('11.003.004.003', 'Garantía literales Ay B', 0),
('11.003.005', 'Préstamos', 0),
('11.003.006', 'Nóminas', 0),
('11.003.007', 'Generar Archivo al Banco', 0),
('11.003.008', 'Conceptos ', -1),
('11.003.008.001', 'Listado', 0),
('11.003.008.002', 'Formulas', 0),
('11.003.008.003', 'Conceptos Especiales', 0),
('11.003.008.004', 'Generados por trabajador', 0),
('11.003.009', 'INCES', 0),
('11.003.010', 'ISLR', 0),
('11.003.011', 'Registro patronal de asegurado', 0),
('11.003.012', 'Libro de vacaciones', 0),
('11.003.013', 'Listado general', 0),
('11.003.014', 'Horas Extras', -1),
('11.003.014.001', 'Libro de horas extras', 0),
('11.003.014.002', 'Por períodos', 0),
('11.003.015', 'TXT', -1),
('11.003.015.001', 'Mintra', 0),
('11.003.015.002', 'Cambio de Salario IVSS', 0),
('11.003.015.003', 'RNET(Datos Laborales Fijos)', 0),
('11.003.015.004', 'RNET(Datos Laborales Variables)', 0),
('11.003.015.005', 'Faov', 0),
('11.003.015.006', 'Fondo de Jubilación y Pensión', 0),
('11.003.016', 'ARC', 0),
('11.003.017', 'ARI', 0),
('11.003.018', 'Sueldos y Salarios', 0),
('11.003.019', 'Activos y Egresados', 0),
('11.003.020', 'Permisos y Reposos', 0),
('11.003.021', 'Cumplea¤eros del mes', 0),
('11.003.022', 'Contabilidad', 0),
('11.003.023', 'Hoja de Asistencia', 0),
('11.003.024', 'Tallas y Medidas', 0),
('11.004', 'Configuración ', -1),
('11.004.001', 'Empresa', 0),
('11.004.002', 'Tasa de Interés', 0),
('11.004.003', 'Días Feriados', 0),
('11.004.004', 'Variación de Sueldos', 0),
('11.004.005', 'Días Trabajados', 0),
('11.004.006', 'Cuentas Bancarias', 0),
('11.004.007', 'Asignación de Cuentas Contables en Lotes (Trabajadores)', 0),
('11.004.008', 'Asignación de Cuentas Contables en Lotes (Conceptos)', 0),
('11.004.009', 'Asignar Descuentos en Lotes', 0),
('11.005', 'Usuarios', -1),
('11.005.001', 'Crear Usuarios', 0),
('11.005.002', 'Cambiar de Empresa', 0),
('11.005.003', 'Auditoría', 0),
('11.005.004', 'Solicitud de Mantenimiento', 0)
-- A47
CREATE TABLE `obras` (
  `obr_id` int(11) NOT NULL AUTO_INCREMENT,
  `obr_des` varchar(100) NOT NULL,
  `obr_obs` varchar(300) NOT NULL,
  `obr_fi` date DEFAULT NULL,
  `obr_ff` date DEFAULT NULL,
  `obr_mon` float(15,2) NOT NULL DEFAULT '0.00',
  `obr_cc` int(10) DEFAULT NULL,
  PRIMARY KEY (`obr_id`)
) ENGINE=InnoDB AUTO_INCREMENT=1 DEFAULT CHARSET=latin1
-- A48 @limpiar
CREATE TABLE `permisologia` (
  `men_id` varchar(20) NOT NULL DEFAULT '',
  `tipo` varchar(1) NOT NULL DEFAULT '',
  `codigo` varchar(10) NOT NULL DEFAULT '',
  PRIMARY KEY (`men_id`, `tipo`, `codigo`),
  KEY `fk_pmod` (`men_id`),
  KEY `fk_pvend` (`tipo`, `codigo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A49 @si A48 @pase derechos_iniciales hasta A84
SELECT `tipo`, `codigo` FROM `vendedores`
-- A50
SELECT * FROM `menu`
-- A51
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A52
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 2
-- A53
SELECT * FROM `menu` WHERE `codigo` LIKE '11%'
-- A54
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A55
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 3
-- A56
SELECT * FROM `menu` WHERE `codigo` LIKE '01%'
-- A57
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A58
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 4
-- A59
SELECT * FROM `menu` WHERE `codigo` LIKE '02%'
-- A60
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A61
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 5
-- A62
SELECT * FROM `menu` WHERE `codigo` LIKE '03%'
-- A63
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A64
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 6
-- A65
SELECT * FROM `menu` WHERE `codigo` LIKE '04%'
-- A66
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A67
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 7
-- A68
SELECT * FROM `menu` WHERE `codigo` LIKE '05%'
-- A69
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A70
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 8
-- A71
SELECT * FROM `menu` WHERE `codigo` LIKE '06%'
-- A72
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A73
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 9
-- A74
SELECT * FROM `menu` WHERE `codigo` LIKE '07%'
-- A75
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A76
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 10
-- A77
SELECT * FROM `menu` WHERE `codigo` LIKE '09%'
-- A78
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A79
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 11
-- A80
SELECT * FROM `menu` WHERE `codigo` LIKE '10%'
-- A81
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A82
SELECT DISTINCT `tipo`, `codigo` FROM `pro_usuario` WHERE `id_pro` = 12
-- A83
SELECT * FROM `menu` WHERE `codigo` LIKE '08%'
-- A84
INSERT INTO `permisologia` (`men_id`, `tipo`, `codigo`) VALUES (?, ?, ?)
-- A85
INSERT INTO `menu` (`codigo`, `descripcion`, `principal`) VALUES ('03.013.019', 'Retenciones de ISLR', 0), ('03.013.020', 'Retenciones de ISLR2', 0)
-- A86
ALTER TABLE `vendedores` ADD `pagos` int(1) NOT NULL DEFAULT '-1'
-- A87
ALTER TABLE `articulos` ADD `ca` int(1) NOT NULL DEFAULT '1'
-- A88
ALTER TABLE `det_mov_inv` ADD `mid_cajuste` double(15,5) NOT NULL DEFAULT '0'
-- A89
ALTER TABLE `det_mov_inv` ADD `mid_eajuste` double(15,5) NOT NULL DEFAULT '0'
-- A90
ALTER TABLE `det_mov_inv` ADD `mid_sajuste` double(15,5) NOT NULL DEFAULT '0'
-- A91
ALTER TABLE `empresa` ADD `port_com` varchar(5) NOT NULL DEFAULT 'COM1'
-- A92
ALTER TABLE `flujo_efectivo` ADD `fe_transf` int(1) NOT NULL DEFAULT '0'
-- A93 @limpiar
ALTER TABLE `articulos` ADD `precio4` double(15,5) NOT NULL DEFAULT '0'
-- A94 @si A93
UPDATE `enc_cxp` SET `nro_asi` = NULL WHERE `nro_asi` = 'Contado ** Compras'
-- A95 @si A93
UPDATE `enc_cxc` SET `nro_asi` = NULL WHERE `nro_asi` = 'Contado ** Ventas'
-- A96
ALTER TABLE `tipo_doc` ADD `mask_control` varchar(15) NOT NULL DEFAULT ''
-- A97
ALTER TABLE `tipo_doc` ADD `mask_factura` varchar(15) NOT NULL DEFAULT ''
-- A98
CREATE TABLE `cppv` (
  `id_trab` int(10) NOT NULL DEFAULT '0',
  `codart` varchar(30) NOT NULL DEFAULT '',
  `comision` double(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_trab`, `codart`, `comision`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A99
ALTER TABLE `enc_mov_inv` ADD `mi_devolucion` int(1) NOT NULL DEFAULT '0'
-- A100
ALTER TABLE `enc_cxc`
  ADD `tipo_dnc` varchar(2) NULL DEFAULT NULL,
  ADD `nro_nc` varchar(50) NULL DEFAULT NULL
-- A101
ALTER TABLE `enc_cxp`
  ADD `tipo_dnc` varchar(2) NULL DEFAULT NULL,
  ADD `nro_nc` int(10) NULL DEFAULT NULL
-- A102
ALTER TABLE `tipo_doc` ADD `td_uci` int(1) NOT NULL DEFAULT '0'
-- A103
ALTER TABLE `maquinaria`
  ADD `maq_ftc` char(50) NOT NULL DEFAULT '',
  ADD `maq_ftr` varchar(300) NOT NULL DEFAULT '',
  ADD `maq_lor` varchar(300) NOT NULL DEFAULT '',
  ADD `maq_loi` longblob NOT NULL
-- A104 @limpiar
CREATE TABLE `fuentes` (
  `fue_id` int(10) NOT NULL AUTO_INCREMENT,
  `fue_tipo` varchar(100) NOT NULL DEFAULT '',
  PRIMARY KEY (`fue_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A105 @si A104
INSERT INTO `fuentes` (`fue_tipo`) VALUES
('Roman 12cpi'),
('Times New Roman'),
('Arial'),
('MS Sans Serif'),
('Roman 10cpi'),
('Roman 15cpi'),
('Roman 17cpi'),
('Roman 20cpi'),
('Roman 5cpi'),
('Roman 6cpi'),
('Sans Serif 10cpi'),
('Sans Serif 12cpi'),
('Sans Serif 15cpi'),
('Sans Serif 17cpi'),
('Sans Serif 20cpi'),
('Sans Serif 5cpi'),
('Sans Serif 6cpi'),
('Super Draft 10cpi'),
('Super Draft 12cpi'),
('Super Draft 15cpi'),
('Super Draft 17cpi'),
('Super Draft 20cpi'),
('Super Draft 5cpi'),
('Super Draft 6cpi'),
('Draft 10cpi'),
('Draft 12cpi'),
('Draft 15cpi'),
('Draft 17cpi'),
('Draft 20cpi'),
('Draft 5cpi'),
('Draft 6cpi')
-- A106
CREATE TABLE `nota_mtto` (
  `not_id` int(10) NOT NULL AUTO_INCREMENT,
  `not_mid` int(10) NOT NULL DEFAULT '0',
  `not_fecha` date NOT NULL,
  `not_obs` varchar(1000) NOT NULL,
  PRIMARY KEY (`not_id`),
  INDEX (`not_mid`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A107
CREATE TABLE `plan_mtto` (
  `pm_id` int(10) NOT NULL AUTO_INCREMENT,
  `pm_af` varchar(30) NOT NULL,
  `pm_gaf` int(10) NOT NULL,
  `pm_mes` int(2) NOT NULL,
  `pm_obs` varchar(1000) NOT NULL,
  `pm_activo` int(1) NOT NULL,
  `pm_notificar` varchar(500) NOT NULL,
  `pm_periodo` varchar(100) NOT NULL,
  `pm_usuario` varchar(50) NOT NULL,
  `pm_fecha` date NOT NULL,
  PRIMARY KEY (`pm_id`),
  INDEX (`pm_af`, `pm_gaf`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A108 @limpiar
ALTER TABLE `plan_mtto`
  ADD `pm_mtto` int(10) NULL DEFAULT NULL,
  ADD INDEX (`pm_mtto`)
-- A109 @si A108
ALTER TABLE `plan_mtto`
  CHANGE `pm_af` `pm_af` varchar(30) CHARACTER SET latin1 NULL,
  CHANGE `pm_gaf` `pm_gaf` int(10) NULL
-- A110
ALTER TABLE `empresa` ADD `alm_art` int(10) NOT NULL DEFAULT '0'
-- A111
ALTER TABLE `empresa` ADD `excel` int(1) NOT NULL DEFAULT '0'
-- A112
ALTER TABLE `empresa` ADD `vcosto` int(1) NOT NULL DEFAULT '0'
-- A113
ALTER TABLE `empresa` ADD `figtf` date NULL DEFAULT NULL
-- A114
ALTER TABLE `empresa` ADD `pro_apv` int(1) NOT NULL DEFAULT '0'
-- A115
ALTER TABLE `empresa` ADD `porc_adm` double(10,2) NOT NULL DEFAULT '0'
-- A116
ALTER TABLE `empresa` ADD `porc_ganancia` double(10,2) NOT NULL DEFAULT '0'
-- A117
INSERT INTO `proceso` (`pro_id`, `pro_desc`) VALUES ('12', 'Mantenimiento')
-- A118 @limpiar
CREATE TABLE `sol_mtto` (
  `man_id` int(10) NOT NULL AUTO_INCREMENT,
  `man_fecha` date NOT NULL,
  `man_status` varchar(15) NOT NULL DEFAULT 'PENDIENTE',
  `man_status2` varchar(15) NOT NULL DEFAULT 'PENDIENTE',
  `man_usuario` varchar(50) NOT NULL DEFAULT '',
  `man_trab` int(10) NOT NULL,
  `man_dpto` int(10) NOT NULL,
  `man_area` int(10) NULL DEFAULT NULL,
  `man_rep` int(10) NULL DEFAULT NULL,
  `man_tipo` int(3) NOT NULL,
  `man_obs` varchar(500) NOT NULL,
  `man_cierre` date NULL,
  PRIMARY KEY (`man_id`),
  INDEX (`man_fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A119 @si A118
ALTER TABLE `sol_mtto` ADD INDEX (`man_trab`)
-- A120 @si A118
ALTER TABLE `sol_mtto` ADD FOREIGN KEY (`man_trab`) REFERENCES `trabajador` (`Id_trabajador`) ON DELETE RESTRICT ON UPDATE CASCADE
-- A121 @si A118
ALTER TABLE `enc_mov_inv`
  ADD `mi_mtto` int(10) NULL DEFAULT NULL,
  ADD INDEX (`mi_mtto`)
-- A122 @si A118
ALTER TABLE `enc_mov_inv`
  ADD `mi_af` varchar(30) NULL DEFAULT NULL,
  ADD INDEX (`mi_af`)
-- A123 @si A118
ALTER TABLE `enc_mov_inv`
  ADD `mi_gaf` int(10) NULL DEFAULT NULL,
  ADD INDEX (`mi_gaf`)
-- A124 @si A118
ALTER TABLE `empresa` ADD `alm_mtto` int(10) NOT NULL DEFAULT '0'
-- A125 @limpiar
CREATE TABLE `enc_compromiso` (
  `com_id` int(10) NOT NULL DEFAULT '0',
  `com_fecha` date NOT NULL,
  `com_des` varchar(150) NOT NULL DEFAULT '',
  `com_clas` int(10) NOT NULL DEFAULT '0',
  `com_monto` double(15,5) NOT NULL DEFAULT '0',
  `com_per` int(1) NOT NULL DEFAULT '0',
  `com_meses` int(4) NOT NULL DEFAULT '0',
  `com_int` double(15,5) NOT NULL DEFAULT '0',
  `com_ccd` varchar(50) NOT NULL DEFAULT '',
  `com_cci` varchar(50) NOT NULL DEFAULT '',
  `com_cch` varchar(50) NOT NULL DEFAULT '',
  `com_saldo` double(15,5) NOT NULL DEFAULT '0',
  `com_cuota` double(15,5) NOT NULL DEFAULT '0',
  PRIMARY KEY (`com_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A126 @si A125
CREATE TABLE `ren_compromiso` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT,
  `ren_com` int(10) NOT NULL,
  `ren_fecha` date NOT NULL,
  `ren_capital` double(15,5) NOT NULL DEFAULT '0',
  `ren_interes` double(15,5) NOT NULL DEFAULT '0',
  `ren_pago` int(10) NULL DEFAULT NULL,
  PRIMARY KEY (`ren_id`),
  INDEX (`ren_com`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A127 @si A125
ALTER TABLE `ren_compromiso` ADD FOREIGN KEY (`ren_com`) REFERENCES `enc_compromiso` (`com_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A128
ALTER TABLE `enc_compromiso`
  ADD `com_aleman` int(1) NOT NULL DEFAULT '0',
  ADD `com_imes` int(2) NOT NULL DEFAULT '0',
  ADD `com_imonto` double(15,5) NOT NULL DEFAULT '0'
-- A129
ALTER TABLE `enc_compromiso` ADD `com_personalizado` int(1) NOT NULL DEFAULT '0'
-- A130
ALTER TABLE `enc_compromiso`
  ADD `com_ini` double(15,5) NOT NULL DEFAULT '0',
  ADD `com_gaa` double(15,5) NOT NULL DEFAULT '0'
-- A131
ALTER TABLE `ren_compromiso` ADD `ren_otros` double(15,5) NOT NULL DEFAULT '0'
-- A132
ALTER TABLE `articulos` ADD `existencia` float(15,2) NOT NULL DEFAULT '0'
-- A133
ALTER TABLE `empresa` ADD `lotes` int(1) NOT NULL DEFAULT '0'
-- A134
CREATE TABLE `cta_prod` (
  `cta_prin` varchar(50) NOT NULL DEFAULT '',
  `cta_mov` varchar(50) NOT NULL DEFAULT '',
  PRIMARY KEY (`cta_prin`, `cta_mov`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A135
ALTER TABLE `empresa` ADD `cc_mo` varchar(50) NOT NULL DEFAULT ''
-- A136
ALTER TABLE `empresa` ADD `cc_cf` varchar(50) NOT NULL DEFAULT ''
-- A137
ALTER TABLE `articulos` ADD `cc_costo` varchar(50) NULL DEFAULT NULL
-- A138 @limpiar
ALTER TABLE `trab_conceptos` ADD COLUMN `base_islr` int(1) NOT NULL DEFAULT '0'
-- A139 @si A138
UPDATE `trab_conceptos` SET `base_islr` = `sueldo_integral`
-- A140
ALTER TABLE `empresa` ADD `ucec` int(1) NOT NULL DEFAULT '0'
-- A141
ALTER TABLE `empresa` ADD `viep` int(1) NOT NULL DEFAULT '0'
-- A142
CREATE TABLE `oper_prod` (
  `opp_trab` int(10) NOT NULL DEFAULT '0',
  `opp_mov` int(10) NOT NULL DEFAULT '0',
  `opp_alm` int(10) NOT NULL DEFAULT '0',
  `opp_act` int(10) NOT NULL DEFAULT '0',
  `opp_hora` float(5,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`opp_trab`, `opp_mov`, `opp_alm`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A143
ALTER TABLE `articulos` ADD `gasto` float(10,2) NOT NULL DEFAULT '0'
-- A144
ALTER TABLE `articulos` ADD `ajustado` float(10,2) NOT NULL DEFAULT '0'
-- A145
ALTER TABLE `det_mov_inv` ADD `mid_merma` int(1) NOT NULL DEFAULT '0'
-- A146
ALTER TABLE `ubicacion` ADD `produccion` int(1) NOT NULL DEFAULT '-1'
-- A147
INSERT INTO `proceso` (`pro_id`, `pro_desc`) VALUES ('11', 'Gerencia')
-- A148
ALTER TABLE `enc_cxp` ADD `id_igtf` int(10) NOT NULL DEFAULT '0'
-- A149
ALTER TABLE `enc_cxc` ADD `id_igtf` int(10) NOT NULL DEFAULT '0'
-- A150
ALTER TABLE `empresa` ADD `porc_igtf` float(10,2) NOT NULL DEFAULT '0'
-- A151
ALTER TABLE `empresa` ADD `cc_igtf` varchar(50) NULL DEFAULT NULL
-- A152
ALTER TABLE `rencompra` ADD `cc_art` varchar(50) NULL DEFAULT NULL
-- A153
ALTER TABLE `renventa` ADD `cc_art` varchar(50) NULL DEFAULT NULL
-- A154
ALTER TABLE `vendedores` ADD `dpto` int(10) NOT NULL DEFAULT '0'
-- A155
ALTER TABLE `enccompra` ADD `provislr` varchar(10) NOT NULL DEFAULT ''
-- A156
ALTER TABLE `enccompra` ADD `proviva` varchar(10) NOT NULL DEFAULT ''
-- A157
ALTER TABLE `enc_mov_inv` ADD `mi_dpto` int(10) NULL DEFAULT NULL
-- A158
ALTER TABLE `det_mov_inv` ADD `mid_sol` int(10) NOT NULL DEFAULT '0'
-- A159
CREATE TABLE `enc_solicitud` (
  `ens_id` int(10) NOT NULL DEFAULT '0',
  `ens_fecha` date NOT NULL,
  `ens_trab` int(10) NOT NULL,
  `ens_dpto` int(10) NOT NULL,
  `ens_comen` varchar(300) NOT NULL,
  `ens_status` varchar(20) NOT NULL DEFAULT 'PENDIENTE',
  `ens_fecha_anu` date NULL,
  `ens_user` varchar(150) NOT NULL,
  `ens_req` int(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (`ens_id`),
  INDEX (`ens_trab`, `ens_dpto`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A160 @limpiar
CREATE TABLE `ren_solicitud` (
  `id_renglon` int(10) NOT NULL AUTO_INCREMENT,
  `res_id` int(10) NOT NULL DEFAULT '0',
  `res_art` varchar(30) NOT NULL DEFAULT '',
  `res_desart` varchar(255) NOT NULL DEFAULT '',
  `res_uni` int(10) NOT NULL DEFAULT '0',
  `res_cantidad` float(10,2) NOT NULL DEFAULT '0',
  `res_despacho` float(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_renglon`),
  INDEX (`res_id`),
  INDEX (`res_art`),
  INDEX (`res_uni`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A161 @si A160
ALTER TABLE `ren_solicitud` ADD FOREIGN KEY (`res_id`) REFERENCES `enc_solicitud` (`ens_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A162 @si A160
ALTER TABLE `ren_solicitud` ADD FOREIGN KEY (`res_art`) REFERENCES `articulos` (`codigo`) ON UPDATE CASCADE
-- A163
ALTER TABLE `ren_solicitud` ADD `res_cc` int(10) NULL DEFAULT NULL AFTER `res_desart`
-- A164
ALTER TABLE `ren_solicitud` ADD `res_req` int(10) NOT NULL DEFAULT '0'
-- A165
ALTER TABLE `enccompra` ADD `fecha_cie` date NULL DEFAULT NULL
-- A166
ALTER TABLE `enccompra` ADD `comen_cie` varchar(300) NOT NULL DEFAULT ''
-- A167
ALTER TABLE `enccompra`
  ADD `td_oc` varchar(2) NOT NULL DEFAULT '',
  ADD `numero_oc` varchar(50) NOT NULL DEFAULT ''
-- A168
ALTER TABLE `tipoart` ADD `alias` varchar(50) NULL DEFAULT NULL
-- A169 @limpiar
CREATE TABLE `fletes` (
  `fl_id` int(10) NOT NULL AUTO_INCREMENT,
  `fl_td` varchar(2) NOT NULL,
  `fl_numero` varchar(50) NOT NULL,
  `fl_codprov` varchar(10) NOT NULL,
  `fl_td2` varchar(2) NOT NULL,
  `fl_numero2` varchar(50) NOT NULL,
  `fl_codprov2` varchar(10) NOT NULL,
  `fl_porc` double(16,6) NOT NULL DEFAULT '0',
  `fl_monto` double(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`fl_id`),
  KEY `fl_td` (`fl_td`),
  KEY `fl_numero` (`fl_numero`),
  KEY `fl_codprov` (`fl_codprov`),
  KEY `fl_td2` (`fl_td2`),
  KEY `fl_numero2` (`fl_numero2`),
  KEY `fl_codprov2` (`fl_codprov2`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A170 @si A169
ALTER TABLE `fletes` ADD FOREIGN KEY (`fl_td`, `fl_numero`, `fl_codprov`) REFERENCES `enccompra` (`tipo_doc`, `numero`, `codprov`) ON DELETE CASCADE ON UPDATE CASCADE
-- A171 @si A169 @sin-sentencia the key of A170 names the three columns together

-- A172 @si A169 @sin-sentencia the key of A170 names the three columns together

-- A173 @si A169
ALTER TABLE `fletes` ADD FOREIGN KEY (`fl_td2`, `fl_numero2`, `fl_codprov2`) REFERENCES `enccompra` (`tipo_doc`, `numero`, `codprov`) ON DELETE CASCADE ON UPDATE CASCADE
-- A174 @si A169 @sin-sentencia the key of A173 names the three columns together

-- A175 @si A169 @sin-sentencia the key of A173 names the three columns together

-- A176
ALTER TABLE `fletes` ADD `fl_ajuste` double(15,5) NOT NULL DEFAULT '0'
-- A177
ALTER TABLE `enccompra` ADD `flete_obs` varchar(500) NOT NULL DEFAULT ''
-- A178
ALTER TABLE `enccompra` ADD `fletes` float(15,5) NOT NULL DEFAULT '0'
-- A179
ALTER TABLE `empresa` ADD `pre_cla` int(1) NOT NULL DEFAULT '0'
-- A180
ALTER TABLE `clasificacion` ADD `cla_mto` float(10,2) NOT NULL DEFAULT '0'
-- A181
CREATE TABLE IF NOT EXISTS `ot_direccion` (
  `otd_id` int(11) NOT NULL AUTO_INCREMENT,
  `otd_direccion` varchar(500) NOT NULL,
  `otd_tipo` varchar(1) NOT NULL,
  `otd_codcli` varchar(10) NOT NULL,
  PRIMARY KEY (`otd_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1 AUTO_INCREMENT=1
-- A182
ALTER TABLE `enccompra` ADD `anticipo` float(10,2) NOT NULL DEFAULT '0'
-- A183
ALTER TABLE `enccompra` ADD `aprobado` int(1) NOT NULL DEFAULT '0'
-- A184
ALTER TABLE `enccompra` ADD `fecha_apr` date NULL DEFAULT NULL
-- A185
ALTER TABLE `enccompra` ADD `user_apr` varchar(100) NULL
-- A186 @limpiar
ALTER TABLE `ren_asiento` ADD `das_fecha` date NULL DEFAULT NULL
-- A187 @si A186
UPDATE `ren_asiento` SET `das_fecha` = (SELECT DATE(`as_fecha`) FROM `enc_asiento` WHERE `enc_asiento`.`as_id` = `ren_asiento`.`das_id`)
  WHERE EXISTS (SELECT 1 FROM `enc_asiento` WHERE `enc_asiento`.`as_id` = `ren_asiento`.`das_id`)
-- A188
ALTER TABLE `ctroc_ctac` ADD `gasto_op` int(1) NOT NULL DEFAULT '0'
-- A189 @limpiar
CREATE TABLE IF NOT EXISTS `cc_ppto_mes` (
  `tpm_fec` date NOT NULL,
  `tpm_par` int(10) NOT NULL,
  `tpm_mon` float(15,3) NOT NULL DEFAULT '0.00000',
  `tpm_tot` float(15,5) NOT NULL DEFAULT '0.00000',
  `tpm_cc` int(10) DEFAULT NULL,
  PRIMARY KEY (`tpm_fec`, `tpm_par`),
  KEY `fk_ccmppt` (`tpm_par`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A190 @si A189
ALTER TABLE `cc_ppto_mes` ADD CONSTRAINT `fk_cc_id` FOREIGN KEY (`tpm_par`) REFERENCES `tipo_centro_costo` (`tcc_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A191
ALTER TABLE `articulos` ADD `administrativo` float(10,2) NOT NULL DEFAULT '0'
-- A192
ALTER TABLE `articulos` ADD `altura` float(15,5) NOT NULL DEFAULT '0'
-- A193
ALTER TABLE `articulos` ADD `ancho` float(15,5) NOT NULL DEFAULT '0'
-- A194
ALTER TABLE `articulos` ADD `profundidad` float(15,5) NOT NULL DEFAULT '0'
-- A195
ALTER TABLE `articulos` ADD `radio` float(15,5) NOT NULL DEFAULT '0'
-- A196
ALTER TABLE `articulos` ADD `formula` varchar(550) NULL
-- A197
ALTER TABLE `enccompra` ADD `cod_obra` int(10) NOT NULL DEFAULT '0'
-- A198
ALTER TABLE `encventa` ADD `precinto` varchar(200) NOT NULL DEFAULT ''
-- A199
ALTER TABLE `encventa` ADD `cod_obra` int(10) NOT NULL DEFAULT '0'
-- A200
ALTER TABLE `empresa` ADD `vta_dcto` float(15,5) NOT NULL DEFAULT '0'
-- A201
ALTER TABLE `empresa` ADD `factor` int(1) NOT NULL DEFAULT '0'
-- A202
ALTER TABLE `empresa` ADD `mpev` int(1) NOT NULL DEFAULT '0'
-- A203
ALTER TABLE `det_mov_inv` ADD `mid_ajuste` float(15,5) NOT NULL DEFAULT '0'
-- A204
ALTER TABLE `det_mov_inv` ADD `mid_existencia` float(15,5) NOT NULL DEFAULT '0'
-- A205
ALTER TABLE `articulos` ADD `factor` float(10,2) NOT NULL DEFAULT '1'
-- A206
ALTER TABLE `renventa` ADD `factor` float(10,2) NOT NULL DEFAULT '1'
-- A207
ALTER TABLE `det_mov_inv` ADD `factor` float(10,2) NOT NULL DEFAULT '1'
-- A208
ALTER TABLE `enccompra` ADD `dolar` float(10,2) NOT NULL DEFAULT '0'
-- A209
ALTER TABLE `encventa` ADD `dolar` float(10,2) NOT NULL DEFAULT '0'
-- A210
ALTER TABLE `trab_tipo_nomina` ADD INDEX `ttni_prestacion` (`prestacion`)
-- A211
ALTER TABLE `trab_conceptos` ADD INDEX `tci_total` (`descripcion`, `tipo_movimiento`, `prestamo`, `aportes`, `cc_pasivo`, `anticipo`)
-- A212
ALTER TABLE `trab_nomina` ADD INDEX `id_proceso_2` (`id_proceso`, `id_nomina`, `monto`, `periodo`, `anio`)
-- A213
ALTER TABLE `trab_nomina` ADD INDEX `id_proceso_3` (`id_proceso`, `id_nomina`, `id_concepto`, `id_trabajador`, `fecha_inicio`, `fecha_fin`)
-- A214
ALTER TABLE `trab_nomina` ADD INDEX `isubtotal` (`id_proceso`, `id_nomina`, `fecha_inicio`, `fecha_fin`, `monto`, `fecha_pago`)
-- A215
ALTER TABLE `alm_art`
  ADD `pos_x1` float(15,5) NOT NULL DEFAULT '15' COMMENT 'Nombre',
  ADD `pos_y1` float(15,5) NOT NULL DEFAULT '7',
  ADD `pos_x2` float(15,5) NOT NULL DEFAULT '20' COMMENT 'Cedula',
  ADD `pos_y2` float(15,5) NOT NULL DEFAULT '7',
  ADD `pos_x3` float(15,5) NOT NULL DEFAULT '24.3' COMMENT 'Placa',
  ADD `pos_y3` float(15,5) NOT NULL DEFAULT '7',
  ADD `pos_x4` float(15,5) NOT NULL DEFAULT '28.3' COMMENT 'Vehiculo',
  ADD `pos_y4` float(15,5) NOT NULL DEFAULT '7'
-- A216
ALTER TABLE `enc_mov_inv` ADD `mi_horad` float(5,2) NOT NULL DEFAULT '0'
-- A217
ALTER TABLE `enc_mov_inv` ADD `mi_id_chofer` int(10) NULL DEFAULT NULL
-- A218
ALTER TABLE `articulos` ADD `peso` float(15,5) NOT NULL DEFAULT '0'
-- A219
ALTER TABLE `enc_mov_inv` ADD `mi_tel` varchar(100) NOT NULL DEFAULT ''
-- A220
ALTER TABLE `enc_mov_inv` ADD `mi_dir` varchar(255) NOT NULL DEFAULT ''
-- A221
ALTER TABLE `articulos` ADD `cla_id2` int(10) NULL DEFAULT NULL
-- A222
ALTER TABLE `empresa` ADD `confirmar` int(1) NOT NULL DEFAULT '-1'
-- A223
ALTER TABLE `enc_mov_inv` ADD `nro_asi` varchar(50) NULL
-- A224
ALTER TABLE `enccompra` ADD `fecha_imp` date NULL DEFAULT NULL
-- A225
ALTER TABLE `det_mov_inv` ADD INDEX `mid_cod_art` (`mid_cod_art`)
-- A226
ALTER TABLE `enc_mov_inv` ADD INDEX `enc_tfc` (`mi_tipo_mov`, `mi_fecha`, `mi_confirmado`)
-- A227
ALTER TABLE `empresa` ADD `combos` int(1) NOT NULL DEFAULT '0'
-- A228
ALTER TABLE `empresa` ADD `pev` int(1) NOT NULL DEFAULT '0'
-- A229 @limpiar
CREATE TABLE `imp_mun` (
  `imp_id` int(10) NOT NULL AUTO_INCREMENT,
  `imp_td` varchar(2) NULL DEFAULT NULL,
  `imp_nro` int(10) NULL DEFAULT NULL,
  `imp_ret` int(10) NULL DEFAULT NULL,
  `imp_porc` float(10,5) NOT NULL,
  `imp_stndo` float(10,2) NOT NULL,
  `imp_nro_comp` varchar(20) NOT NULL,
  `nro_asi` varchar(50) NULL DEFAULT NULL,
  `imp_fecha` date NOT NULL,
  `imp_base` float(10,2) NOT NULL,
  PRIMARY KEY (`imp_id`),
  INDEX (`imp_td`),
  INDEX (`imp_nro`),
  INDEX (`imp_ret`),
  INDEX (`nro_asi`)
) ENGINE=InnoDB
-- A230 @si A229
ALTER TABLE `imp_mun` ADD FOREIGN KEY (`imp_ret`) REFERENCES `ret_islr` (`ret_id`) ON UPDATE CASCADE
-- A231
ALTER TABLE `imp_mun`
  ADD `imp_nro_fc` varchar(50) NULL DEFAULT NULL,
  ADD `imp_codprov` varchar(10) NULL DEFAULT NULL
-- A232
ALTER TABLE `imp_mun` CHANGE `imp_base` `imp_base` double(15,2) NOT NULL
-- A233
ALTER TABLE `enccompra` CHANGE `nro_comp_islr2` `nro_comp_islr2` varchar(12) CHARACTER SET latin1 NULL DEFAULT NULL
-- A234
ALTER TABLE `enc_mov_inv`
  ADD `mi_batch` int(10) NULL DEFAULT NULL,
  ADD INDEX (`mi_batch`)
-- A235
ALTER TABLE `unidad`
  ADD `uni_can` float(10,2) NOT NULL DEFAULT '1',
  ADD INDEX (`uni_can`)
-- A236
ALTER TABLE `presentacion`
  ADD `pre_can` float(10,2) NOT NULL DEFAULT '1',
  ADD INDEX (`pre_can`)
-- A237
ALTER TABLE `rencompra` ADD `mid_porc_vta` float(10,2) NOT NULL DEFAULT '0'
-- A238
ALTER TABLE `rencompra` ADD `mid_precio_vta` float(10,2) NOT NULL DEFAULT '0'
-- A239
ALTER TABLE `det_mov_inv` ADD `mid_porc_vta` float(10,2) NOT NULL DEFAULT '0'
-- A240
ALTER TABLE `det_mov_inv` ADD `mid_precio_vta` float(10,2) NOT NULL DEFAULT '0'
-- A241
CREATE TABLE `serv_aduana` (
  `sa_id` int(10) NOT NULL AUTO_INCREMENT,
  `sa_des` varchar(255) NOT NULL,
  `sa_porc` float(10,2) NOT NULL,
  `sa_obli` int(1) NOT NULL,
  PRIMARY KEY (`sa_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A242
ALTER TABLE `serv_aduana` ADD `sa_cc` varchar(50) NULL
-- A243 @limpiar
CREATE TABLE `fac_aduana` (
  `fa_td` varchar(2) NOT NULL,
  `fa_numero` varchar(50) NOT NULL,
  `fa_codprov` varchar(10) NOT NULL,
  `fa_sa` int(10) NOT NULL,
  `fa_porc` float(10,2) NOT NULL,
  `fa_monto` float(10,2) NOT NULL,
  PRIMARY KEY (`fa_td`, `fa_numero`, `fa_codprov`, `fa_sa`),
  INDEX (`fa_porc`, `fa_monto`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A244 @si A243
ALTER TABLE `enccompra` ADD INDEX (`numero`)
-- A245 @si A243
ALTER TABLE `fac_aduana` ADD FOREIGN KEY (`fa_td`, `fa_numero`, `fa_codprov`) REFERENCES `enccompra` (`tipo_doc`, `numero`, `codprov`) ON DELETE CASCADE ON UPDATE CASCADE
-- A246 @si A243 @sin-sentencia the key of A245 names the three columns together

-- A247 @si A243 @sin-sentencia the key of A245 names the three columns together

-- A248 @si A243
ALTER TABLE `fac_aduana` ADD FOREIGN KEY (`fa_sa`) REFERENCES `serv_aduana` (`sa_id`) ON UPDATE CASCADE
-- A249 @si A243
INSERT INTO `serv_aduana` (`sa_id`, `sa_des`, `sa_porc`, `sa_obli`) VALUES
(NULL, 'Flete', '0', '0'),
(NULL, 'Seguro', '0', '0'),
(NULL, 'Ad - Valoren', '0', '-1'),
(NULL, 'Seniat', '0.5', '-1'),
(NULL, 'Tesoro Nacional', '0.5', '-1')
-- A250
CREATE TABLE `td_vend` (
  `tv_tipo` varchar(1) NOT NULL,
  `tv_codigo` varchar(10) NOT NULL,
  `tv_td` varchar(2) NOT NULL,
  PRIMARY KEY (`tv_tipo`, `tv_codigo`, `tv_td`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A251
ALTER TABLE `det_mov_inv` ADD `mid_producido` float(10,5) NOT NULL DEFAULT '0'
-- A252
ALTER TABLE `enc_mov_inv`
  ADD `mi_maq` int(10) NULL DEFAULT NULL,
  ADD INDEX (`mi_maq`)
-- A253
ALTER TABLE `tipo_doc` ADD `td_cc_iva_p` varchar(50) NOT NULL DEFAULT ''
-- A254
ALTER TABLE `tipo_doc` ADD `td_cc_iva_nd` varchar(50) NOT NULL DEFAULT ''
-- A255
ALTER TABLE `ren_cxc` ADD `id_trab` int(10) NULL DEFAULT NULL
-- A256
ALTER TABLE `ren_cxp` ADD `id_trab` int(10) NULL DEFAULT NULL
-- A257
ALTER TABLE `clientes` ADD `inactivo` int(1) NOT NULL DEFAULT '0'
-- A258
CREATE TABLE `cnotas` (
  `cno_id` int(10) NOT NULL DEFAULT '0',
  `cno_des` varchar(1000) NOT NULL,
  `cno_usu` varchar(30) NOT NULL,
  `cno_fec` date NOT NULL,
  PRIMARY KEY (`cno_id`),
  INDEX (`cno_des`, `cno_usu`, `cno_fec`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A259
CREATE TABLE `ncomp` (
  `nco_id` int(10) NOT NULL,
  `nco_usu` varchar(30) NOT NULL,
  `nco_ver` int(1) NOT NULL DEFAULT '1',
  PRIMARY KEY (`nco_id`, `nco_usu`),
  INDEX (`nco_ver`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A260 @limpiar
CREATE TABLE `ren_op` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `ren_op` int(10) NOT NULL,
  `ren_art` varchar(30) NOT NULL,
  `ren_des` varchar(150) NOT NULL,
  `ren_uni` int(10) NULL,
  `enc_cant` float(10,5) NOT NULL DEFAULT '0',
  `ren_cant` float(10,5) NOT NULL DEFAULT '0',
  `ren_cant_com` float(10,5) NOT NULL DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A261 @si A260
ALTER TABLE `ren_op` ADD INDEX (`ren_op`)
-- A262 @si A260
ALTER TABLE `ren_op` ADD INDEX (`ren_art`)
-- A263 @si A260
ALTER TABLE `ren_op` ADD INDEX (`ren_uni`)
-- A264 @si A260
ALTER TABLE `ren_op` ADD FOREIGN KEY (`ren_op`) REFERENCES `orden_prod` (`op_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A265 @si A260
ALTER TABLE `ren_op` ADD FOREIGN KEY (`ren_art`) REFERENCES `articulos` (`codigo`) ON UPDATE CASCADE
-- A266 @si A260
ALTER TABLE `ren_op` ADD FOREIGN KEY (`ren_uni`) REFERENCES `unidad` (`uni_id`) ON UPDATE CASCADE
-- A267
CREATE TABLE `enc_relmat` (
  `rel_id` int(10) NOT NULL,
  `rel_desde` date NOT NULL,
  `rel_hasta` date NOT NULL,
  `rel_tipo` varchar(1) NOT NULL,
  `rel_codcli` varchar(10) NOT NULL,
  `rel_comen` varchar(150) NOT NULL,
  PRIMARY KEY (`rel_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A268 @limpiar
CREATE TABLE `ren_relmat` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT,
  `ren_enc` int(10) NOT NULL,
  `ren_fecha` date NOT NULL,
  `ren_destino` varchar(150) NOT NULL,
  `ren_materia` varchar(150) NOT NULL,
  `ren_cantidad` float(10,3) NOT NULL,
  `ren_precio` float(10,3) NOT NULL,
  `ren_conductor` varchar(150) NOT NULL,
  `ren_placa` varchar(20) NOT NULL,
  `ren_documento` varchar(15) NOT NULL,
  PRIMARY KEY (`ren_id`),
  INDEX (`ren_enc`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A269 @si A268
ALTER TABLE `ren_relmat` ADD FOREIGN KEY (`ren_enc`) REFERENCES `enc_relmat` (`rel_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A270
ALTER TABLE `encruta` ADD `rut_ori` varchar(200) NOT NULL DEFAULT ''
-- A271
ALTER TABLE `renruta` ADD `ren_tar` int(1) NOT NULL DEFAULT '0'
-- A272
ALTER TABLE `enc_mov_inv` ADD `mi_id_des` int(10) NOT NULL DEFAULT '0'
-- A273
ALTER TABLE `enc_mov_inv` ADD `mi_alm_des` int(10) NOT NULL DEFAULT '0'
-- A274
ALTER TABLE `enc_mov_inv` ADD `mi_id_ra` int(10) NOT NULL DEFAULT '0'
-- A275
ALTER TABLE `empresa` ADD `licores` int(1) NOT NULL DEFAULT '0'
-- A276
ALTER TABLE `empresa` ADD `correlativo` int(1) NOT NULL DEFAULT '0'
-- A277
ALTER TABLE `clientes` ADD `licencia` varchar(200) NOT NULL DEFAULT ''
-- A278
ALTER TABLE `clientes` ADD `registro` varchar(20) NOT NULL DEFAULT ''
-- A279
ALTER TABLE `articulos` ADD `importado` int(1) NOT NULL DEFAULT '0'
-- A280
ALTER TABLE `articulos` ADD `cavidad` varchar(5) NOT NULL DEFAULT ''
-- A281
ALTER TABLE `articulos`
  ADD `capacidad` float(15,5) NOT NULL DEFAULT '0',
  ADD `botella` float(15,5) NOT NULL DEFAULT '0',
  ADD `gl` float(15,5) NOT NULL DEFAULT '0'
-- A282
ALTER TABLE `enc_cxc` ADD `mig` int(1) NOT NULL DEFAULT '0'
-- A283
ALTER TABLE `enc_cxp` ADD `mig` int(1) NOT NULL DEFAULT '0'
-- A284
ALTER TABLE `articulos`
  ADD `precio2` float(15,5) NOT NULL DEFAULT '0',
  ADD `precio3` float(15,5) NOT NULL DEFAULT '0'
-- A285
ALTER TABLE `encventa` ADD `condicion` varchar(250) NOT NULL DEFAULT ''
-- A286
ALTER TABLE `encventa` ADD `vigencia` varchar(250) NOT NULL DEFAULT ''
-- A287
ALTER TABLE `encventa` ADD `entrega` varchar(250) NOT NULL DEFAULT ''
-- A288
ALTER TABLE `encventa` ADD `dirigido` varchar(250) NOT NULL DEFAULT ''
-- A289
ALTER TABLE `encventa` ADD `direnvio` varchar(250) NOT NULL DEFAULT ''
-- A290
ALTER TABLE `encventa` ADD `sel_precio` int(1) NOT NULL DEFAULT '1'
-- A291
ALTER TABLE `clientes` ADD `sel_precio` int(1) NOT NULL DEFAULT '1'
-- A292
ALTER TABLE `renventa` ADD `requisicion` varchar(100) NULL DEFAULT NULL
-- A293
ALTER TABLE `renventa`
  ADD `cod_pre` int(10) NULL DEFAULT NULL,
  ADD `cant_pre` float(10,2) NOT NULL DEFAULT '0'
-- A294
ALTER TABLE `rencompra`
  ADD `cod_pre` int(10) NULL DEFAULT NULL,
  ADD `cant_pre` float(10,2) NOT NULL DEFAULT '0'
-- A295
ALTER TABLE `renventa` ADD `total_aduana` float(10,2) NOT NULL DEFAULT '0'
-- A296
ALTER TABLE `rencompra` ADD `total_aduana` float(10,2) NOT NULL DEFAULT '0'
-- A297
ALTER TABLE `det_mov_inv`
  ADD `mid_cod_pre` int(10) NULL DEFAULT NULL,
  ADD `mid_cant_pre` float(10,2) NOT NULL DEFAULT '0'
-- A298
ALTER TABLE `empresa` ADD `orden_compra` int(1) NOT NULL DEFAULT '0'
-- A299
ALTER TABLE `empresa` ADD `pendiente` int(1) NOT NULL DEFAULT '0'
-- A300
ALTER TABLE `empresa` ADD `cajas` int(1) NOT NULL DEFAULT '0'
-- A301
ALTER TABLE `empresa` ADD `negativo` int(1) NOT NULL DEFAULT '-1'
-- A302
ALTER TABLE `enc_mov_inv` ADD `mi_mov` int(2) NOT NULL DEFAULT '1'
-- A303
ALTER TABLE `enc_mov_inv` ADD `mi_dpto` int(10) NULL DEFAULT NULL
-- A304
ALTER TABLE `enc_mov_inv` ADD `mi_tarea` int(10) NULL DEFAULT NULL
-- A305
CREATE TABLE `cierre_adm` (
  `ca_id` int NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `ca_fecha` date NOT NULL,
  `ca_activo` int(1) NOT NULL DEFAULT '-1'
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A306
ALTER TABLE `cierre_adm` ADD `ca_contable` int(1) NOT NULL DEFAULT '-1'
-- A307 @pase marca_mes hasta A308
SELECT * FROM `cierre_adm` WHERE `ca_fecha` = ?
-- A308
INSERT INTO `cierre_adm` (`ca_fecha`, `ca_activo`, `ca_contable`) VALUES (?, -1, -1)
-- A309
ALTER TABLE `mano_obra` CHANGE `mo_id_alm` `mo_id_mov` int(10) NOT NULL
-- A310 @limpiar
ALTER TABLE `mano_obra`
  ADD `mo_maq` int(11) NULL DEFAULT NULL,
  ADD INDEX (`mo_maq`)
-- A311
ALTER TABLE `mano_obra` ADD `mo_horad` float(5,2) NOT NULL DEFAULT '0'
-- A312 @si A311
ALTER TABLE `mano_obra` ADD FOREIGN KEY (`mo_maq`) REFERENCES `maquinaria` (`maq_id`) ON UPDATE CASCADE
-- A313 @si A311
ALTER TABLE `mano_obra` CHANGE `mo_art` `mo_art` varchar(30) CHARACTER SET latin1 NULL DEFAULT NULL
-- A314
ALTER TABLE `enc_cxc` ADD `observacion` varchar(300) NOT NULL DEFAULT ''
-- A315
ALTER TABLE `enc_cxp` ADD `observacion` varchar(300) NOT NULL DEFAULT ''
-- A316
ALTER TABLE `alm_art`
  ADD `cc_alm` varchar(50) NOT NULL DEFAULT '',
  ADD INDEX (`cc_alm`)
-- A317
CREATE TABLE `enc_relmat` (
  `rel_id` int(10) NOT NULL,
  `rel_desde` date NOT NULL,
  `rel_hasta` date NOT NULL,
  `rel_tipo` varchar(1) NOT NULL,
  `rel_codcli` varchar(10) NOT NULL,
  `rel_comen` varchar(150) NOT NULL,
  PRIMARY KEY (`rel_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A318 @limpiar
CREATE TABLE `ren_relmat` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT,
  `ren_enc` int(10) NOT NULL,
  `ren_fecha` date NOT NULL,
  `ren_destino` varchar(150) NOT NULL,
  `ren_materia` varchar(150) NOT NULL,
  `ren_cantidad` float(10,3) NOT NULL,
  `ren_precio` float(10,3) NOT NULL,
  `ren_conductor` varchar(150) NOT NULL,
  `ren_placa` varchar(20) NOT NULL,
  `ren_documento` varchar(15) NOT NULL,
  PRIMARY KEY (`ren_id`),
  INDEX (`ren_enc`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A319 @si A318
ALTER TABLE `ren_relmat` ADD FOREIGN KEY (`ren_enc`) REFERENCES `enc_relmat` (`rel_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A320
ALTER TABLE `articulos` ADD `directo` int(1) NOT NULL DEFAULT '0'
-- A321
ALTER TABLE `articulos` ADD `indirecto` int(1) NOT NULL DEFAULT '0'
-- A322
ALTER TABLE `articulos` ADD `cla_id` int(10) NULL DEFAULT NULL
-- A323
ALTER TABLE `articulos` ADD `archivo` varchar(255) NULL DEFAULT NULL
-- A324
ALTER TABLE `zonas` ADD `zon_ciu` int(10) NULL DEFAULT NULL
-- A325 @limpiar
CREATE TABLE `ren_mod` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT,
  `ren_mo` int(10) NOT NULL,
  `ren_art` varchar(30) NOT NULL,
  `ren_cantidad` float(15,5) NOT NULL DEFAULT '0',
  `ren_alm` int(10) NOT NULL,
  `ren_ubic` int(10) NOT NULL,
  `ren_costo` float(15,5) NOT NULL,
  `ren_lote` varchar(100) NULL,
  `ren_vcto` date NULL,
  PRIMARY KEY (`ren_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A326 @si A325
ALTER TABLE `ren_mod` ADD CONSTRAINT `fk_rmo_mo` FOREIGN KEY (`ren_mo`) REFERENCES `mano_obra` (`mo_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A327 @si A325
ALTER TABLE `ren_mod` ADD CONSTRAINT `fk_rmo_ar` FOREIGN KEY (`ren_art`) REFERENCES `articulos` (`codigo`) ON DELETE CASCADE ON UPDATE CASCADE
-- A328 @si A325
ALTER TABLE `ren_mod` ADD CONSTRAINT `fk_rmo_al` FOREIGN KEY (`ren_alm`) REFERENCES `alm_art` (`id_alm`) ON DELETE CASCADE ON UPDATE CASCADE
-- A329
ALTER TABLE `rel_gto` ADD `fecha_dec` date NULL DEFAULT NULL
-- A330 @limpiar
CREATE TABLE `cirugia` (
  `cir_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `cir_fecha` date NOT NULL,
  `cir_hora` time NOT NULL,
  `cir_tipo` varchar(1) NOT NULL,
  `cir_cli` varchar(10) NOT NULL,
  `cir_des` varchar(300) NOT NULL,
  `cir_lugar` varchar(150) NOT NULL,
  `cir_ins` varchar(200) NOT NULL,
  `cir_med` int(10) NOT NULL,
  `cir_prov` varchar(10) NOT NULL,
  `cir_td` varchar(2) NOT NULL,
  `cir_doc` int(10) NOT NULL,
  `cir_obser` varchar(300) NOT NULL,
  `cir_status` varchar(10) NOT NULL DEFAULT 'PENDIENTE',
  `cir_hora2` time NULL DEFAULT NULL,
  INDEX (`cir_tipo`, `cir_cli`, `cir_med`, `cir_prov`, `cir_td`, `cir_doc`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A331 @si A330
ALTER TABLE `cirugia` ADD FOREIGN KEY (`cir_med`) REFERENCES `medico` (`med_id`) ON UPDATE CASCADE
-- A332 @si A330
ALTER TABLE `cirugia` ADD FOREIGN KEY (`cir_prov`) REFERENCES `proveedor` (`codprov`) ON UPDATE CASCADE
-- A333 @si A330
ALTER TABLE `cirugia` ADD FOREIGN KEY (`cir_tipo`, `cir_cli`) REFERENCES `clientes` (`tipo`, `codigo`) ON UPDATE CASCADE
-- A334
ALTER TABLE `cirugia` CHANGE `cir_status` `cir_status` varchar(15) CHARACTER SET latin1 NOT NULL DEFAULT 'PENDIENTE'
-- A335
ALTER TABLE `cirugia` CHANGE `cir_fecha` `cir_fecha` date NULL DEFAULT NULL
-- A336
CREATE TABLE IF NOT EXISTS `ren_cir` (
  `tipo_doc` varchar(2) NOT NULL,
  `numero` int(10) NOT NULL,
  `codpri` varchar(30) NOT NULL,
  `codart` varchar(30) NOT NULL,
  `desc_art` varchar(255) DEFAULT NULL,
  `tipo_iva` varchar(1) DEFAULT NULL,
  `cantidad` double(15,5) DEFAULT NULL,
  `precio` double(15,5) DEFAULT NULL,
  `porc_iva` double(15,5) DEFAULT NULL,
  `fecha` datetime DEFAULT NULL,
  `id_cod_alm` int(10) DEFAULT NULL,
  `id_cc` int(10) DEFAULT NULL,
  `id_ubicacion` int(10) DEFAULT NULL,
  `dcto` double(15,5) NOT NULL DEFAULT '0.00000',
  `id_trab` int(10) DEFAULT NULL,
  `nota` varchar(200) NOT NULL DEFAULT '',
  `id_renglon` int(10) NOT NULL AUTO_INCREMENT,
  `maq_id` int(10) DEFAULT NULL,
  `cod_uni` int(10) DEFAULT NULL,
  `cod_aux` int(10) DEFAULT NULL,
  `cant_alm` float(10,5) NOT NULL DEFAULT '0.00000',
  `peso` float(10,5) NOT NULL DEFAULT '0.00000',
  `nro_lote` varchar(100) DEFAULT NULL,
  `fecha_vcto` date DEFAULT NULL,
  `alerta` int(5) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_renglon`),
  KEY `pk_rarv` (`codart`),
  KEY `pk_rerv` (`tipo_doc`, `numero`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1 AUTO_INCREMENT=8
-- A337
ALTER TABLE ren_cir ADD `tipo_doc` varchar(2) NOT NULL
-- A338
ALTER TABLE ren_cir ADD `numero` int(10) NOT NULL
-- A339
ALTER TABLE `renventa`
  ADD `nro_lote` varchar(100) NULL DEFAULT NULL,
  ADD `fecha_vcto` date NULL,
  ADD `alerta` int(5) NOT NULL DEFAULT '0'
-- A340
ALTER TABLE `rencompra`
  ADD `nro_lote` varchar(100) NULL DEFAULT NULL,
  ADD `fecha_vcto` date NULL,
  ADD `alerta` int(5) NOT NULL DEFAULT '0'
-- A341
ALTER TABLE `det_mov_inv`
  ADD `mid_nro_lote` varchar(100) NULL DEFAULT NULL,
  ADD `mid_fecha_vcto` date NULL,
  ADD `mid_alerta` int(5) NOT NULL DEFAULT '0'
-- A342
ALTER TABLE `enc_mov_inv`
  ADD `mi_hini` time NULL,
  ADD `mi_hfin` time NULL,
  ADD `mi_ffin` date NULL
-- A343
ALTER TABLE `det_mov_inv`
  ADD `mid_usado` double(15,5) NOT NULL DEFAULT '0',
  ADD `mid_precio_prom` double(15,5) NOT NULL DEFAULT '0'
-- A344
ALTER TABLE `articulos` ADD `comision` float(10,2) NOT NULL DEFAULT '0'
-- A345
ALTER TABLE `tipo_doc` ADD `td_op` int(1) NOT NULL DEFAULT '0'
-- A346
ALTER TABLE `tipo_doc` ADD `td_nci` int(1) NOT NULL DEFAULT '0'
-- A347
ALTER TABLE `encventa` ADD `almacen` int(10) NULL DEFAULT NULL
-- A348
ALTER TABLE `empresa` ADD `nomina` int(1) NOT NULL DEFAULT '0'
-- A349
ALTER TABLE `empresa` ADD `clinica` int(1) NOT NULL DEFAULT '0'
-- A350
ALTER TABLE `empresa` ADD `unidad` int(1) NOT NULL DEFAULT '-1'
-- A351
ALTER TABLE `empresa` ADD `almacen` int(10) NULL DEFAULT NULL
-- A352
ALTER TABLE `encventa` ADD `impreso` int(1) NOT NULL DEFAULT '0'
-- A353
ALTER TABLE `encventa` ADD `hora` varchar(5) NOT NULL DEFAULT ''
-- A354
ALTER TABLE `encventa`
  ADD `td_pre` varchar(2) NULL DEFAULT NULL,
  ADD `nro_pre` int(10) NULL DEFAULT NULL
-- A355
ALTER TABLE `clientes` ADD `paciente` int(1) NOT NULL DEFAULT '0'
-- A356
ALTER TABLE `clientes` ADD `edad` int(3) NOT NULL DEFAULT '0'
-- A357
ALTER TABLE `encventa`
  ADD `fecha_aprobado` date NULL DEFAULT NULL,
  ADD `nro_orden` varchar(30) NULL DEFAULT NULL
-- A358
ALTER TABLE `encventa`
  ADD `medico` int(10) NULL DEFAULT NULL,
  ADD `tipo_pac` varchar(1) NULL DEFAULT NULL,
  ADD `cod_pac` varchar(10) NULL DEFAULT NULL,
  ADD INDEX (`medico`, `tipo_pac`, `cod_pac`)
-- A359
CREATE TABLE `medico` (
  `med_id` int(10) NOT NULL PRIMARY KEY,
  `med_tipo` varchar(1) NOT NULL,
  `med_cod` varchar(10) NOT NULL,
  `med_des` varchar(200) NOT NULL,
  `med_tel1` varchar(13) NOT NULL,
  `med_tel2` varchar(13) NOT NULL,
  `med_email` varchar(100) NOT NULL,
  `med_dir` varchar(300) NOT NULL,
  `med_pro` int(10) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A359.1 @si-fallo A331 @anadido the key of A331 once `medico` exists
ALTER TABLE `cirugia` ADD FOREIGN KEY (`cir_med`) REFERENCES `medico` (`med_id`) ON UPDATE CASCADE
-- A360 @limpiar
CREATE TABLE `med_cli` (
  `cli_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `cli_des` text NOT NULL,
  `cli_tel` varchar(10) NOT NULL,
  `cli_hora` varchar(200) NOT NULL,
  `cli_med` int(10) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A361 @si A360
ALTER TABLE `med_cli` ADD FOREIGN KEY (`cli_med`) REFERENCES `medico` (`med_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A362
ALTER TABLE `clientes` ADD `cod_med` int(10) NULL
-- A363
ALTER TABLE `clientes` ADD `tipo_pac` varchar(1) NULL
-- A364
ALTER TABLE `clientes` ADD `cod_pac` varchar(10) NULL
-- A365
CREATE TABLE `orden_prod` (
  `op_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `op_fecha` date NOT NULL,
  `op_fin` date NOT NULL,
  `op_rfin` date NULL DEFAULT NULL,
  `op_hora` time NOT NULL,
  `op_tipo` varchar(2) NOT NULL,
  `op_numero` int(10) NULL,
  `op_cant` float(15,5) NOT NULL,
  `op_batch` int(10) NOT NULL,
  `op_trab` int(10) NOT NULL,
  `op_alm` int(10) NOT NULL,
  `op_obser` varchar(300) NOT NULL,
  `op_status` varchar(10) NOT NULL DEFAULT 'PENDIENTE',
  INDEX (`op_tipo`, `op_numero`, `op_batch`, `op_alm`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A365.1 @si-fallo A264 @anadido the key of A264 once `orden_prod` exists
ALTER TABLE `ren_op` ADD FOREIGN KEY (`ren_op`) REFERENCES `orden_prod` (`op_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A366 @limpiar
ALTER TABLE `orden_prod`
  ADD `op_art` varchar(30) NULL DEFAULT NULL,
  ADD INDEX (`op_art`)
-- A367 @si A366
ALTER TABLE `orden_prod` ADD FOREIGN KEY (`op_art`) REFERENCES `articulos` (`codigo`) ON UPDATE CASCADE
-- A368
ALTER TABLE `orden_prod` ADD `op_total` float(10,5) NOT NULL DEFAULT '0'
-- A369
ALTER TABLE `orden_prod` ADD `op_esbatch` int(1) NOT NULL DEFAULT '0'
-- A370
ALTER TABLE `orden_prod` ADD `op_rfin` date NULL DEFAULT NULL
-- A371
ALTER TABLE `orden_prod` ADD `op_seg` int(10) NOT NULL DEFAULT '0'
-- A372
INSERT INTO `proceso` (`pro_id`, `pro_desc`) VALUES ('10', 'Producción')
-- A373
ALTER TABLE `encventa` ADD `inicial` int(1) NOT NULL DEFAULT '0'
-- A374 @limpiar
CREATE TABLE `enccomponente` (
  `enc_id` int(10) NOT NULL PRIMARY KEY,
  `enc_art` varchar(30) NOT NULL,
  `enc_maq` int(10) NOT NULL,
  `enc_cant` float(10,2) NOT NULL,
  `enc_uni` int(10) NOT NULL,
  `enc_hora` float(5,2) NOT NULL,
  `enc_min` int(1) NOT NULL,
  `enc_obser` varchar(255) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A375 @si A374
ALTER TABLE `enccomponente` ADD INDEX (`enc_art`)
-- A376 @si A374
ALTER TABLE `enccomponente` ADD INDEX (`enc_maq`)
-- A377 @si A374
ALTER TABLE `enccomponente` ADD INDEX (`enc_uni`)
-- A378 @si A374
ALTER TABLE `enccomponente` ADD FOREIGN KEY (`enc_art`) REFERENCES `articulos` (`codigo`) ON DELETE RESTRICT ON UPDATE CASCADE
-- A379 @si A374
ALTER TABLE `enccomponente` ADD FOREIGN KEY (`enc_maq`) REFERENCES `maquinaria` (`maq_id`) ON DELETE RESTRICT ON UPDATE CASCADE
-- A380 @si A374
ALTER TABLE `enccomponente` ADD FOREIGN KEY (`enc_uni`) REFERENCES `unidad` (`uni_id`) ON DELETE RESTRICT ON UPDATE CASCADE
-- A381
ALTER TABLE `enccomponente` ADD `enc_batch` int(1) NOT NULL DEFAULT '0'
-- A382
ALTER TABLE `enccomponente` ADD `enc_lote` int(10) NOT NULL DEFAULT '0'
-- A383 @limpiar
ALTER TABLE `enccomponente` ADD `enc_total` float(10,5) NOT NULL DEFAULT '0'
-- A384 @si A383
UPDATE `enccomponente` SET `enc_total` = `enc_cant`
-- A385 @si A383
UPDATE `enccomponente` SET `enc_cant` = 1 WHERE `enc_batch` = -1
-- A386 @limpiar
CREATE TABLE `rencomponente` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `ren_com` int(10) NOT NULL,
  `ren_art` varchar(30) NOT NULL,
  `ren_des` varchar(200) NOT NULL,
  `ren_uni` int(10) NOT NULL,
  `ren_cant` float(15,5) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A387 @si A386
ALTER TABLE `rencomponente` ADD INDEX (`ren_com`)
-- A388 @si A386
ALTER TABLE `rencomponente` ADD INDEX (`ren_art`, `ren_uni`)
-- A389 @si A386
ALTER TABLE `rencomponente` ADD INDEX (`ren_uni`)
-- A390 @si A386
ALTER TABLE `rencomponente` ADD FOREIGN KEY (`ren_com`) REFERENCES `enccomponente` (`enc_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A391 @si A386
ALTER TABLE `rencomponente` ADD FOREIGN KEY (`ren_art`) REFERENCES `articulos` (`codigo`) ON DELETE CASCADE ON UPDATE CASCADE
-- A392 @si A386
ALTER TABLE `rencomponente` ADD FOREIGN KEY (`ren_uni`) REFERENCES `unidad` (`uni_id`) ON DELETE RESTRICT ON UPDATE CASCADE
-- A393
ALTER TABLE `rencomponente` CHANGE `ren_cant` `ren_cant` float(15,5) NOT NULL
-- A394
ALTER TABLE `zonas` CHANGE `zon_ciu` `zon_ciu` int(10) NULL
-- A395
ALTER TABLE `clientes` ADD `cod_edo` int(10) NULL DEFAULT NULL
-- A396
ALTER TABLE `clientes` ADD `cod_ciu` int(10) NULL DEFAULT NULL
-- A397
ALTER TABLE `rencompra` ADD `maq_id` int(10) NULL DEFAULT NULL
-- A398
ALTER TABLE `renventa` ADD `maq_id` int(10) NULL DEFAULT NULL
-- A399
CREATE TABLE `marca` (
  `mar_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `mar_des` varchar(255) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A400
ALTER TABLE `maquinaria`
  ADD `maq_mar` int(10) NULL,
  ADD `maq_car` varchar(255) NOT NULL,
  ADD INDEX (`maq_mar`)
-- A401
CREATE TABLE `maquinaria` (
  `maq_id` int NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `maq_cod` varchar(50) NOT NULL,
  `maq_des` varchar(255) NOT NULL,
  `maq_mar` int(10) NULL,
  `maq_car` varchar(255) NOT NULL,
  INDEX (`maq_des`, `maq_cod`, `maq_mar`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A401.1 @si-fallo A312 @anadido the key of A312 once `maquinaria` exists
ALTER TABLE `mano_obra` ADD FOREIGN KEY (`mo_maq`) REFERENCES `maquinaria` (`maq_id`) ON UPDATE CASCADE
-- A401.2 @si-fallo A379 @anadido the key of A379 once `maquinaria` exists
ALTER TABLE `enccomponente` ADD FOREIGN KEY (`enc_maq`) REFERENCES `maquinaria` (`maq_id`) ON DELETE RESTRICT ON UPDATE CASCADE
-- A402
ALTER TABLE `alm_art` ADD `tipo_alm` int(1) NOT NULL DEFAULT '0'
-- A403
CREATE TABLE `contactos` (
  `con_id` int NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `con_nombre` varchar(255) NOT NULL,
  `con_cargo` varchar(50) NOT NULL,
  `con_tel1` varchar(50) NOT NULL,
  `con_tel2` varchar(50) NOT NULL,
  `con_correo` varchar(255) NOT NULL,
  `con_prov` varchar(10) NOT NULL,
  `con_tipo` varchar(1) NOT NULL,
  `con_codcli` varchar(10) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A404
ALTER TABLE `cy_correlativos` ADD COLUMN `comping` varchar(10) NOT NULL DEFAULT 'N/A'
-- A405
ALTER TABLE `enc_cxc` ADD COLUMN `comp_ing` varchar(10) DEFAULT NULL
-- A406
CREATE TABLE `ret_anuladas` (
  `ra_id` int NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `ra_fecha` date NOT NULL,
  `ra_numero` varchar(50) NOT NULL,
  `ra_motivo` varchar(200) NOT NULL,
  `ra_tipo` int(1) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A407
ALTER TABLE `encruta` ADD `rut_ina` int(1) NOT NULL DEFAULT '0'
-- A408
ALTER TABLE `renventa` ADD `cod_uni` int(10) NULL
-- A409
ALTER TABLE `renventa` ADD `cod_aux` int(10) NULL
-- A410
ALTER TABLE `renventa` ADD `cant_alm` float(10,5) NOT NULL DEFAULT '0'
-- A411
ALTER TABLE `renventa` ADD `peso` float(10,5) NOT NULL DEFAULT '0'
-- A412
ALTER TABLE `rencompra` ADD `cod_uni` int(10) NULL
-- A413
ALTER TABLE `rencompra` ADD `cod_aux` int(10) NULL
-- A414
ALTER TABLE `rencompra` ADD `cant_alm` float(10,5) NOT NULL DEFAULT '0'
-- A415
ALTER TABLE `rencompra` ADD `peso` float(10,5) NOT NULL DEFAULT '0'
-- A416
CREATE TABLE `enccomision` (
  `enc_id` int(10) NOT NULL,
  `enc_des` varchar(255) NOT NULL,
  `enc_com` int(1) NOT NULL,
  `enc_base` int(2) NOT NULL,
  `enc_act` int(1) NOT NULL,
  PRIMARY KEY (`enc_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A417
CREATE TABLE `rencomision` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `ren_com` int(10) NOT NULL,
  `ren_desde` float(10,5) NOT NULL DEFAULT '0',
  `ren_hasta` float(10,5) NOT NULL DEFAULT '0',
  `ren_porc` float(10,2) NOT NULL DEFAULT '0',
  INDEX (`ren_com`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A418
ALTER TABLE `rencomision` ADD CONSTRAINT `fk_comi` FOREIGN KEY (`ren_com`) REFERENCES `enccomision` (`enc_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A419
ALTER TABLE `empresa` ADD `condicion` varchar(1000) NOT NULL DEFAULT ''
-- A420
ALTER TABLE `empresa` ADD `decimales` int(1) NOT NULL DEFAULT '3'
-- A421
ALTER TABLE `empresa` ADD `distribuidor` int(1) NOT NULL DEFAULT '0'
-- A422
ALTER TABLE `empresa` ADD `impresora` int(2) NOT NULL DEFAULT '0'
-- A423
ALTER TABLE `empresa` ADD `medico` int(1) NOT NULL DEFAULT '0'
-- A424
ALTER TABLE `empresa` ADD `cprod` int(1) NOT NULL DEFAULT '0'
-- A425
ALTER TABLE `empresa` ADD `cfifo` int(1) NOT NULL DEFAULT '0'
-- A426
ALTER TABLE `enccompra` ADD `porc_dcto` float(10,2) NOT NULL DEFAULT '0'
-- A427
ALTER TABLE `encventa` ADD `porc_dcto` float(10,2) NOT NULL DEFAULT '0'
-- A428
ALTER TABLE `encventa` ADD `nro_mtto` varchar(20) NULL
-- A429
ALTER TABLE `encventa` ADD `nro_cpra` varchar(20) NULL
-- A430
CREATE TABLE `agenda` (
  `age_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `age_tip` int(2) NOT NULL,
  `age_tem` varchar(255) NOT NULL,
  `age_ini` date NOT NULL,
  `age_cat` int(2) NOT NULL,
  `age_not` varchar(255) NOT NULL,
  `age_rec` date NULL,
  `age_rep` int(1) NOT NULL,
  `age_cad` date NULL,
  `age_usu` varchar(50) NOT NULL,
  `age_sta` varchar(10) NOT NULL,
  `age_fin` date NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A431
CREATE TABLE `age_usuario` (
  `au_id` int(10) NOT NULL,
  `au_us` varchar(50) NOT NULL,
  `au_fi` date NOT NULL,
  `au_ff` date NULL,
  `au_fp` date NULL,
  `au_fs` date NULL,
  `au_nota` varchar(255) NOT NULL,
  `au_pu` varchar(50) NULL,
  PRIMARY KEY (`au_id`, `au_us`, `au_fi`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A432
ALTER TABLE `age_usuario` ADD CONSTRAINT `fk_ag_usu` FOREIGN KEY (`au_id`) REFERENCES `agenda` (`age_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A433
ALTER TABLE `proveedor` ADD `cla_id` int(10) NULL
-- A434
ALTER TABLE `clientes` ADD `cla_id` int(10) NULL
-- A435
ALTER TABLE `proveedor` ADD `id_islr` int(10) NULL DEFAULT NULL
-- A436
ALTER TABLE `clientes` ADD `id_islr` int(10) NULL DEFAULT NULL
-- A437
ALTER TABLE `enc_cxp` ADD `id_rel` int(10) NULL
-- A438
ALTER TABLE `enc_cxc` ADD `id_rel` int(10) NULL
-- A439
CREATE TABLE `clasificacion` (
  `cla_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `cla_des` varchar(150) NOT NULL,
  `cla_cod` int(5) NOT NULL COMMENT '0=> Proveedor 1=>Clientes'
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A440
ALTER TABLE `cuentas_bancarias` ADD `monto_tr` float(10,2) NULL
-- A441
ALTER TABLE `enc_cxp` ADD `banco_mov` int(10) NULL
-- A442 @limpiar
ALTER TABLE `encventa` ADD `fecha_dec_iva` date NOT NULL
-- A443 @si A442
UPDATE `encventa` SET `fecha_dec_iva` = DATE(`fecha_iva`)
-- A444
ALTER TABLE `enccompra` ADD `fecha_dec_iva` date NOT NULL
-- A445
ALTER TABLE `empresa` ADD `email` varchar(250) NULL
-- A446
ALTER TABLE `clientes` ADD `credito` int(10) NOT NULL DEFAULT '0'
-- A447
ALTER TABLE `proveedor` ADD `credito` int(10) NOT NULL DEFAULT '0'
-- A448
ALTER TABLE `cuentas_bancarias` ADD `pos_fecha_x` float(10,2) NOT NULL DEFAULT '0'
-- A449
ALTER TABLE `cuentas_bancarias` ADD `pos_fecha_y` float(10,2) NOT NULL DEFAULT '0'
-- A450
ALTER TABLE `cuentas_bancarias` ADD `pos_pagado_x` float(10,2) NOT NULL DEFAULT '0'
-- A451
ALTER TABLE `cuentas_bancarias` ADD `pos_pagado_y` float(10,2) NOT NULL DEFAULT '0'
-- A452
ALTER TABLE `cuentas_bancarias` ADD `debe_haber` int(2) NOT NULL DEFAULT '0'
-- A453
ALTER TABLE `cuentas_bancarias` ADD `proveedor` int(2) NOT NULL DEFAULT '0'
-- A454
ALTER TABLE `trab_nomina` ADD `nro_asi` varchar(50) NULL
-- A455
CREATE TABLE `lista_precio` (
  `id_lp` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `codart` varchar(30) NOT NULL,
  `desde` float(10,2) NOT NULL DEFAULT '0',
  `hasta` float(10,2) NOT NULL DEFAULT '0',
  `precio` float(10,2) NOT NULL DEFAULT '0',
  INDEX (`codart`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A456
ALTER TABLE `lista_precio` ADD CONSTRAINT `fk_lp_codart` FOREIGN KEY (`codart`) REFERENCES `articulos` (`codigo`) ON DELETE CASCADE ON UPDATE CASCADE
-- A457
ALTER TABLE `activo_fijo` ADD `af_adqui` datetime NOT NULL
-- A458
ALTER TABLE `ren_cxp` ADD `nro_asi` varchar(50) NULL
-- A459
ALTER TABLE `ren_cxc` ADD `nro_asi` varchar(50) NULL
-- A460
ALTER TABLE `empresa` ADD `cc_tr` varchar(50) NULL
-- A461
ALTER TABLE `empresa` ADD `cc_oi` varchar(50) NULL
-- A462
ALTER TABLE `empresa` ADD `cc_oe` varchar(50) NULL
-- A463
ALTER TABLE `empresa` ADD `cc_deficit` varchar(50) NULL
-- A464
ALTER TABLE `empresa` ADD `cc_tc` varchar(50) NULL
-- A465
ALTER TABLE `empresa` ADD `cc_td` varchar(50) NULL
-- A466
ALTER TABLE `empresa` ADD `cc_islr` varchar(50) NULL
-- A467
ALTER TABLE `empresa` ADD `val_inv` varchar(50) NULL
-- A468
ALTER TABLE `empresa` ADD `servicio` varchar(50) NULL
-- A469
ALTER TABLE `empresa` ADD `renova` varchar(50) NULL
-- A470
ALTER TABLE `empresa` ADD `cod_pro_dscto` varchar(30) NULL
-- A471
ALTER TABLE `empresa` ADD `cod_pro_del` varchar(30) NULL
-- A472
ALTER TABLE `empresa` ADD `foto` longblob NOT NULL
-- A473
ALTER TABLE `empresa` ADD `logo` varchar(255) NULL
-- A474
ALTER TABLE `empresa` ADD `mask_control` varchar(10) NULL
-- A475
ALTER TABLE `empresa` ADD `mask_factura` varchar(10) NULL
-- A476
CREATE TABLE `Trab_Nomina` (
  `Id_principal` int(10) NOT NULL AUTO_INCREMENT,
  `id_proceso` int(10) NULL,
  `id_nomina` int(10) NULL,
  `id_trabajador` int(10) NULL,
  `id_concepto` int(10) NULL,
  `fecha_inicio` datetime NULL,
  `fecha_fin` datetime NULL,
  `cantidad` double(15,5) NULL,
  `monto` double(15,5) NULL,
  `periodo` int(10) NULL,
  `anio` int(10) NULL,
  `fecha_pago` datetime NULL,
  PRIMARY KEY (`Id_principal`),
  INDEX `id_concepto` (`id_concepto`),
  INDEX `id_nomina` (`id_nomina`),
  INDEX `id_proceso` (`id_proceso`),
  INDEX `id_trabajador` (`id_trabajador`),
  INDEX `trab_conceptosTrab_Nomina` (`id_concepto`),
  INDEX `TrabajadorTrab_Nomina` (`id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A477
CREATE TABLE `trab_conceptos` (
  `Id_tipo_nomina` int(10) NOT NULL,
  `id_concepto` varchar(20) NOT NULL,
  `descripcion` varchar(150) NULL,
  `tipo_concepto` varchar(10) NULL,
  `tipo_movimiento` varchar(255) NULL,
  `valor_manual` int(1) NOT NULL,
  `sueldo_integral` int(1) NOT NULL,
  `recibo` int(1) NOT NULL,
  `formula` varchar(255) NULL,
  `prioridad` int(10) NULL,
  `prestamo` int(1) NOT NULL,
  `prestaciones` int(1) NOT NULL,
  `vacaciones` int(1) NOT NULL,
  `id_concepto_nomina` int(10) NOT NULL AUTO_INCREMENT,
  `aportes` int(1) NOT NULL,
  `cc_pasivo` varchar(255) NULL,
  `cc_gasto` varchar(255) NULL,
  `nro_asi` varchar(255) NULL,
  `anticipo` int(1) NOT NULL,
  `islr` int(1) NOT NULL,
  PRIMARY KEY (`Id_tipo_nomina`, `id_concepto`),
  UNIQUE INDEX `id_concepto_nomina` (`id_concepto_nomina`),
  INDEX `id_concepto` (`id_concepto`),
  INDEX `trab_conceptosid_tipo_nomina` (`Id_tipo_nomina`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A478
CREATE TABLE `poliza` (
  `tipo` varchar(1) NOT NULL,
  `codcli` varchar(10) NOT NULL,
  `codart` varchar(30) NOT NULL,
  `desart` varchar(200) NOT NULL,
  `poliza` int(10) NOT NULL,
  `fecha` date NOT NULL,
  `monto` float(10,2) NOT NULL,
  PRIMARY KEY (`tipo`, `codcli`, `codart`, `fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A479
ALTER TABLE `poliza` ADD CONSTRAINT `fk_pol_cte` FOREIGN KEY (`tipo`, `codcli`) REFERENCES `clientes` (`tipo`, `codigo`) ON UPDATE CASCADE
-- A480
ALTER TABLE `poliza` ADD CONSTRAINT `fk_pol_art` FOREIGN KEY (`codart`) REFERENCES `articulos` (`codigo`) ON UPDATE CASCADE
-- A481
ALTER TABLE `trab_tipo_empleado` ADD `id_cc` int(10) NOT NULL DEFAULT '0'
-- A482
ALTER TABLE `empresa`
  ADD `cc_df` varchar(50) NULL,
  ADD `cc_cf` varchar(50) NULL,
  ADD `cc_ir` varchar(50) NULL,
  ADD `cc_ip` varchar(50) NULL,
  ADD `cc_ef` varchar(50) NULL,
  ADD `cc_ra` varchar(50) NULL
-- A483
ALTER TABLE `enc_cxc` ADD `usuario` varchar(50) NOT NULL DEFAULT ''
-- A484
ALTER TABLE `enc_cxp` ADD `usuario` varchar(50) NOT NULL DEFAULT ''
-- A485
CREATE TABLE `comision` (
  `com_tipo` int(1) NOT NULL,
  `com_ini` date NOT NULL,
  `com_fin` date NULL DEFAULT NULL,
  `com_con` float(10,2) NOT NULL DEFAULT '0',
  `com_est` float(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`com_tipo`, `com_ini`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A486
ALTER TABLE `articulos` ADD `consulta` int(1) NOT NULL DEFAULT '0'
-- A487
ALTER TABLE `articulos` ADD `caracteristica` varchar(255) NOT NULL DEFAULT ''
-- A488
ALTER TABLE `articulos` ADD `marca` varchar(100) NOT NULL DEFAULT ''
-- A489
ALTER TABLE `clientes` ADD `dircobro` varchar(255) NOT NULL DEFAULT ''
-- A490
ALTER TABLE `trabajador`
  ADD `porc_con` float(10,2) NOT NULL DEFAULT '0',
  ADD `porc_est` float(10,2) NOT NULL DEFAULT '0'
-- A491
ALTER TABLE `trabajador` ADD `socio` int(1) NOT NULL DEFAULT '0'
-- A492
ALTER TABLE `empresa` ADD `consulta` int(1) NOT NULL DEFAULT '0'
-- A493
ALTER TABLE `empresa` ADD `lista` int(1) NOT NULL DEFAULT '0'
-- A494
ALTER TABLE `enc_mov_inv` ADD `mi_clas` int(1) NOT NULL DEFAULT '0'
-- A495
ALTER TABLE `enc_mov_inv` ADD `mi_nro_op` int(10) NULL DEFAULT NULL
-- A496
ALTER TABLE `enccompra` ADD `dislr` int(1) NOT NULL DEFAULT '0'
-- A497
ALTER TABLE `enccompra` ADD `dpro` int(1) NOT NULL DEFAULT '0'
-- A498
ALTER TABLE `enccompra` ADD `ncre` int(1) NOT NULL DEFAULT '0'
-- A499
ALTER TABLE `proveedor` ADD `dpro` int(1) NOT NULL DEFAULT '0'
-- A500
ALTER TABLE `proveedor` ADD `ncre` int(1) NOT NULL DEFAULT '0'
-- A501
ALTER TABLE `enc_mov_inv`
  ADD `mi_prod` int(1) NOT NULL DEFAULT '0',
  ADD INDEX (`mi_prod`)
-- A502
ALTER TABLE `encventa` ADD `mig` int(1) NOT NULL DEFAULT '0'
-- A503
ALTER TABLE `enccompra` ADD `mig` int(1) NOT NULL DEFAULT '0'
-- A504
ALTER TABLE `enccompra`
  ADD `piva_adi` float(10,2) NOT NULL DEFAULT '0',
  ADD `tiva_adi` float(10,2) NOT NULL DEFAULT '0'
-- A505
ALTER TABLE `encventa`
  ADD `piva_adi` float(10,2) NOT NULL DEFAULT '0',
  ADD `tiva_adi` float(10,2) NOT NULL DEFAULT '0'
-- A506
ALTER TABLE `TRAB_NOMINA`
  ADD `id_mov` int(10) NULL,
  ADD INDEX (`id_mov`)
-- A507
ALTER TABLE `serv_diarios`
  ADD `fec_anu` date DEFAULT NULL,
  ADD `status` varchar(9) NOT NULL DEFAULT 'PENDIENTE',
  ADD `ser_obs` varchar(255) NOT NULL,
  ADD INDEX (`status`)
-- A508
ALTER TABLE `serv_diarios`
  ADD `idAut` int(10) NOT NULL DEFAULT '0',
  ADD INDEX (`idAut`)
-- A509
CREATE TABLE `consolidado` (
  `fecha` date NOT NULL,
  `exced` float(10,2) NOT NULL DEFAULT '0',
  `reten` float(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A510
ALTER TABLE `consolidado` CHANGE `exced` `exced` double(15,2) NOT NULL DEFAULT '0.00'
-- A511
ALTER TABLE `consolidado` CHANGE `reten` `reten` double(15,2) NOT NULL DEFAULT '0.00'
-- A512
ALTER TABLE `consolidado` ADD `nro_asi` varchar(50) NULL
-- A513
ALTER TABLE `sub_articulos` DROP FOREIGN KEY `fk_sa_art`
-- A514
ALTER TABLE `sub_articulos` DROP PRIMARY KEY
-- A515
CREATE TABLE IF NOT EXISTS `trab_ppto` (
  `tpp_id` int(10) NOT NULL AUTO_INCREMENT,
  `tpp_cod` varchar(50) NOT NULL DEFAULT '',
  `tpp_des` varchar(255) NOT NULL DEFAULT '',
  `tpp_mon` float(10,3) NOT NULL DEFAULT '0.000',
  `tpp_dpto` int(10) NOT NULL,
  PRIMARY KEY (`tpp_id`),
  KEY `tpp_cod` (`tpp_cod`, `tpp_dpto`),
  KEY `fk_tppdpt` (`tpp_dpto`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1 AUTO_INCREMENT=1
-- A516
ALTER TABLE `trab_ppto` ADD CONSTRAINT `fk_tppdpt` FOREIGN KEY (`tpp_dpto`) REFERENCES `dpto` (`dpt_id`) ON UPDATE CASCADE
-- A517
CREATE TABLE IF NOT EXISTS `trab_ppto_mes` (
  `tpm_fec` date NOT NULL,
  `tpm_par` int(10) NOT NULL,
  `tpm_mon` float(10,3) NOT NULL DEFAULT '0.000',
  `tpm_tot` float(10,5) NOT NULL DEFAULT '0.00000',
  PRIMARY KEY (`tpm_fec`, `tpm_par`),
  KEY `fk_tppmppt` (`tpm_par`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A518
ALTER TABLE `trab_ppto_mes` ADD CONSTRAINT `fk_tpm_cc` FOREIGN KEY (`tpm_par`) REFERENCES `centro_costo` (`cc_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A519
ALTER TABLE `trab_ppto_mes` DROP FOREIGN KEY `fk_tppmppt`
-- A520
ALTER TABLE `trab_ppto_mes` DROP INDEX `fk_tppmppt`
-- A521
ALTER TABLE `trab_ppto_mes` ADD CONSTRAINT `fk_tpm_cc` FOREIGN KEY (`tpm_par`) REFERENCES `centro_costo` (`cc_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- A522
ALTER TABLE `sub_articulos`
  ADD `sa_id` int(10) NOT NULL AUTO_INCREMENT,
  ADD PRIMARY KEY (`sa_id`)
-- A523
ALTER TABLE `sub_articulos` ADD CONSTRAINT `fk_sa_art` FOREIGN KEY (`cod_art`) REFERENCES `articulos` (`codigo`) ON DELETE CASCADE ON UPDATE CASCADE
-- A524
ALTER TABLE `cuentas_bancarias` ADD `lineas` int(1) NOT NULL DEFAULT '0'
-- A525
ALTER TABLE `tipoart`
  ADD `cc_venta` varchar(50) NULL DEFAULT NULL,
  ADD `cc_compra` varchar(50) NULL DEFAULT NULL
-- A526
ALTER TABLE `enctarifa` ADD `tar_var` int(1) NOT NULL DEFAULT '0'
-- A527
INSERT INTO `trab_variables` (`Id_variable`, `Descripcion`) VALUES ('TSIPA', 'Sueldo Integral Nómina Anterior')
-- A528
ALTER TABLE `articulos` ADD `ult_costo` float(10,2) NOT NULL DEFAULT '0'
-- A529
ALTER TABLE `articulos` ADD `pro_costo` float(10,2) NOT NULL DEFAULT '0'
-- A530 @limpiar
ALTER TABLE `articulos` ADD `id` int(10) NOT NULL
-- A531 @si A530 @pase numerar_articulos hasta A532
SELECT `codigo` FROM `articulos`
-- A532
UPDATE `articulos` SET `id` = ? WHERE `codigo` = ?
-- A533
ALTER TABLE `encventa`
  ADD `nro_comp_islr` varchar(10) DEFAULT NULL,
  ADD `nro_comp_iva` varchar(14) DEFAULT NULL,
  ADD `nro_comp_islr2` varchar(10) DEFAULT NULL
-- A534
ALTER TABLE `enc_mov_inv` ADD `mi_id_ent` int(10) NULL
-- A535
CREATE TABLE IF NOT EXISTS `vehiculo` (
  `Veh_id` int(10) NOT NULL AUTO_INCREMENT,
  `veh_pla` varchar(20) NOT NULL,
  `veh_des` varchar(200) NOT NULL,
  PRIMARY KEY (`Veh_id`),
  KEY `veh_pla` (`veh_pla`)
) ENGINE=InnoDB
-- A536
ALTER TABLE `proveedor` ADD `notas` text(255)
-- A537
ALTER TABLE `clientes` ADD `notas` text(255)
-- A538
ALTER TABLE `proveedor` ADD `observacion` varchar(255) NOT NULL DEFAULT ''
-- A539
ALTER TABLE `clientes` ADD `observacion` varchar(255) NOT NULL DEFAULT ''
-- A540
ALTER TABLE `EMPRESA` ADD `reducido` int(1) NOT NULL DEFAULT '0'
-- A541
ALTER TABLE `EMPRESA` ADD `centro_costo` int(1) NOT NULL DEFAULT '0'
-- A542
CREATE TABLE IF NOT EXISTS `tipo_doc_nro` (
  `td_nro` int(10) NOT NULL,
  `td_serie` varchar(2) NOT NULL DEFAULT '',
  `td_numero` int(10) NULL DEFAULT NULL,
  PRIMARY KEY (`td_nro`),
  KEY `td_serie` (`td_serie`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A543
ALTER TABLE `enc_asiento` ADD `as_reajuste` int(1) NOT NULL DEFAULT '0'
-- A544
ALTER TABLE `enc_asiento` ADD `as_plantilla` int(1) NOT NULL DEFAULT '0'
-- A545
ALTER TABLE `enccontrato` ADD `fecha_cancelacion` datetime NULL
-- A546 @limpiar
ALTER TABLE `enccontrato` ADD `fecha_cobrador` datetime NULL
-- A547 @si A546
UPDATE `enccontrato` SET `fecha_cobrador` = `fecha_ctto`
-- A548
ALTER TABLE `vendedores` ADD `id_clave` varchar(50) DEFAULT NULL
-- A549
INSERT INTO `trab_variables` (`Id_variable`, `Descripcion`) VALUES ('TISLR', 'Porcentaje de Impuesto Sobre la Renta')
-- A550
ALTER TABLE `trabajador` ADD `islr` float(15,5) NOT NULL DEFAULT '0'
-- A551
ALTER TABLE `trab_conceptos` ADD `islr` int(1) NOT NULL
-- A552
ALTER TABLE `autcontrato` ADD CONSTRAINT `fk_adipar` FOREIGN KEY (`codpar`) REFERENCES `parentesco` (`codpar`) ON UPDATE CASCADE
-- A553
CREATE TABLE IF NOT EXISTS `bajcontrato` (
  `tipo` varchar(1) NULL,
  `codcli` varchar(10) NULL,
  `tipo_doc` varchar(2) NULL,
  `numero` varchar(8) NULL,
  `nomcli` varchar(150) NULL,
  `apecli` varchar(150) NULL,
  `fechanac` datetime NULL,
  `fechaing` datetime NULL,
  `codpar` int(10) NULL,
  `sexo` varchar(1) NULL,
  `status` varchar(10) NULL,
  `edad` int(10) NULL,
  `idAut` int(10) NOT NULL AUTO_INCREMENT,
  `adicional` tinyint(1) NOT NULL,
  PRIMARY KEY (`idAut`),
  UNIQUE INDEX `pk_bcon` (`idAut`),
  INDEX `idAut` (`idAut`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A554
ALTER TABLE `bajcontrato` ADD CONSTRAINT `fk_bajcct` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `enccontrato` (`tipo_doc`, `numero`) ON DELETE CASCADE ON UPDATE CASCADE
-- A555
ALTER TABLE `clientes` ADD `fec_ncto` datetime NOT NULL
-- A556
ALTER TABLE `clientes` ADD `cod_pro` int(10) DEFAULT NULL
-- A557
ALTER TABLE `articulos` ADD `cc_dif` varchar(50) NOT NULL
-- A558
ALTER TABLE `articulos` ADD `cod_uni` int(10) DEFAULT NULL
-- A559
ALTER TABLE `articulos` ADD `foto` longblob NOT NULL
-- A560
ALTER TABLE `trabajador` ADD `foto` longblob NOT NULL
-- A561
ALTER TABLE `activo_fijo` ADD `foto` longblob NOT NULL
-- A562
CREATE TABLE IF NOT EXISTS `unidad` (
  `uni_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uni_des` varchar(200) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A563
CREATE TABLE IF NOT EXISTS `profesion` (
  `pro_id` int(10) NOT NULL AUTO_INCREMENT,
  `pro_des` varchar(255) NOT NULL,
  PRIMARY KEY (`pro_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A564
CREATE TABLE `rel_cob` (
  `fec_rel` date NOT NULL,
  `tipo_doc` varchar(2) NOT NULL,
  `numero` varchar(8) NOT NULL,
  `cobrador` int(10) NOT NULL,
  `cod_plan` varchar(10) NOT NULL,
  `semana` int(3) NOT NULL,
  `monto` float(10,2) NOT NULL,
  `meses` int(3) NOT NULL,
  `pos` int(3) NOT NULL,
  PRIMARY KEY (`fec_rel`, `tipo_doc`, `numero`, `cobrador`, `cod_plan`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A565
ALTER TABLE `rel_cob`
  ADD `arrastre` float(10,2) NOT NULL DEFAULT '0',
  ADD `ctto_rel` int(10) NOT NULL DEFAULT '0',
  ADD `sald_rel` float(10,2) NOT NULL DEFAULT '0',
  ADD `ctto_rec` int(10) NOT NULL DEFAULT '0',
  ADD `sald_rec` float(10,2) NOT NULL DEFAULT '0',
  ADD `ctto_tra` int(10) NOT NULL DEFAULT '0',
  ADD `sald_tra` float(10,2) NOT NULL DEFAULT '0',
  ADD `ctto_baj` int(10) NOT NULL DEFAULT '0',
  ADD `sald_baj` float(10,2) NOT NULL DEFAULT '0',
  ADD `ctto_can` int(10) NOT NULL DEFAULT '0'
-- A566
INSERT INTO `trab_variables_sistema` (`Id_variable`, `Descripcion`) VALUES ('sUltNomina', 'Última Nómina del período')
-- A567
ALTER TABLE `enc_mov_inv` ADD `mi_veh` int(10) NULL
-- A568
ALTER TABLE `trab_proceso_calendario` ADD `ult_nomina` int(1) NOT NULL DEFAULT '0'
-- A569
ALTER TABLE `empresa` ADD `emp_cuenta` varchar(250) DEFAULT NULL
-- A570
ALTER TABLE `empresa` ADD `terceros` varchar(250) DEFAULT NULL
-- A571
ALTER TABLE `activo_fijo` ADD `foto` longblob NOT NULL
-- A572
ALTER TABLE `articulos` ADD `foto` longblob NOT NULL
-- A573
ALTER TABLE `empresa` ADD `foto` longblob NOT NULL
-- A574
ALTER TABLE `trabajador` ADD `chofer` int(1) NOT NULL DEFAULT '0'
-- A575
ALTER TABLE `trabajador` ADD `foto` longblob NOT NULL
-- A576
ALTER TABLE `cuentas_bancarias`
  ADD `pos_nro_cta_x` double(10,2) NOT NULL DEFAULT '0',
  ADD `pos_nro_cta_y` double(10,2) NOT NULL DEFAULT '0'
-- A577
ALTER TABLE `cuentas_bancarias`
  ADD `pos_entidad_x` double(10,2) NOT NULL DEFAULT '0',
  ADD `pos_entidad_y` double(10,2) NOT NULL DEFAULT '0'
-- A578
ALTER TABLE `trabajador` ADD `chofer` int(1) NOT NULL DEFAULT '0'
-- A579
ALTER TABLE `renventa`
  ADD `id_trab` int(10) NULL DEFAULT NULL,
  ADD `nota` varchar(200) NOT NULL DEFAULT ''
-- A580
ALTER TABLE `renventa` DROP PRIMARY KEY
-- A581
ALTER TABLE `renventa` ADD `id_renglon` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY
-- A582
ALTER TABLE `encventa`
  ADD `ret_islr2` int(10) NULL DEFAULT NULL,
  ADD `porc_ret_islr2` float(10,2) NOT NULL DEFAULT '0',
  ADD `fecha_islr2` date NOT NULL,
  ADD `nro_asi_islr2` varchar(50) NULL DEFAULT NULL
-- A583
ALTER TABLE `enccompra`
  ADD `ret_islr2` int(10) NULL DEFAULT NULL,
  ADD `porc_ret_islr2` float(10,2) NOT NULL DEFAULT '0',
  ADD `fecha_islr2` date NOT NULL,
  ADD `nro_asi_islr2` varchar(50) NULL DEFAULT NULL
-- A584
ALTER TABLE `enccompra` ADD `nro_comp_islr2` varchar(10) NULL DEFAULT NULL
-- A585
ALTER TABLE `enccompra` ADD `total_islr2` float(10,2) NOT NULL DEFAULT '0'
-- A586
ALTER TABLE `enccompra` ADD `ret_stndo2` float(10,2) NOT NULL DEFAULT '0'
-- A587 @limpiar
ALTER TABLE `encventa` ADD `total_islr` float(10,2) NOT NULL DEFAULT '0'
-- A588 @si A587
UPDATE `encventa` SET `total_islr` = `subtotal` * `porc_ret_islr` / 100 - `ret_stndo` WHERE `porc_ret_islr` > 0
-- A589 @limpiar
ALTER TABLE `encventa` ADD `total_islr2` float(10,2) NOT NULL DEFAULT '0'
-- A590 @si A589
UPDATE `encventa` SET `total_islr2` = `subtotal` * `porc_ret_islr2` / 100 WHERE `porc_ret_islr2` > 0
-- A591
INSERT INTO `trab_variables` (`Id_variable`, `Descripcion`) VALUES ('TCTP', 'Comisión Transportista')
-- A592
ALTER TABLE `enccompra` ADD `cod_exped` varchar(100) DEFAULT NULL
-- A593
ALTER TABLE `encventa` ADD `cod_exped` varchar(100) DEFAULT NULL
-- A594
ALTER TABLE `enccompra` ADD `cod_expor` varchar(100) DEFAULT NULL
-- A595
ALTER TABLE `encventa` ADD `cod_expor` varchar(100) DEFAULT NULL
-- A596
ALTER TABLE `tipo_doc_pers`
  ADD `tamano` int(2) NOT NULL DEFAULT '10',
  ADD `fuente` varchar(50) NOT NULL DEFAULT 'Roman 12cpi'
-- A597
ALTER TABLE `TRABAJADOR` ADD `dpto` int(10) DEFAULT NULL
-- A598 @limpiar
CREATE TABLE `dpto` (
  `dpt_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `dpt_des` varchar(200) NOT NULL,
  INDEX (`dpt_des`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A599 @si A598
INSERT INTO `dpto` (`dpt_id`, `dpt_des`) VALUES
(5, 'ADMINISTRACIÓN'),
(7, 'ATENCIÓN AL CLIENTE'),
(8, 'COBRANZA'),
(1, 'COMPRAS'),
(4, 'CONTABILIDAD'),
(6, 'INFORMATICA'),
(3, 'TALENTO HUMANO'),
(2, 'VENTAS')
-- A600
ALTER TABLE `trabajador` ADD CONSTRAINT `fk_tdpto` FOREIGN KEY (`dpto`) REFERENCES `dpto` (`dpt_id`) ON UPDATE CASCADE
-- A601
ALTER TABLE `clientes` ADD `descuento` float(10,2) NOT NULL DEFAULT '0.00'
-- A602
ALTER TABLE `trabajador` ADD `zurdo` int(1) NOT NULL DEFAULT '0'
-- A603
ALTER TABLE `ren_notas` ADD `id_trab` int(10) NULL
-- A604 @limpiar
ALTER TABLE `clientes` ADD `codcli` varchar(10) NULL
-- A605 @si A604 @pase codigos_clientes hasta A606
SELECT `tipo`, `codigo` FROM `clientes`
-- A606
UPDATE `clientes` SET `codcli` = ? WHERE `tipo` = ? AND `codigo` = ?
-- A607
ALTER TABLE `clientes` ADD `cod_zona` int(10) NULL
-- A608
ALTER TABLE `clientes` ADD `id_trab` int(10) NULL
-- A609
CREATE TABLE IF NOT EXISTS `conversion` (
  `cod_art` varchar(30) NOT NULL,
  `cod_uni` int(10) NOT NULL,
  `cod_adi` int(10) NOT NULL,
  `monto` float(10,5) NOT NULL,
  `operacion` varchar(10) NOT NULL,
  PRIMARY KEY (`cod_art`, `cod_uni`, `cod_adi`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A610
ALTER TABLE `sub_articulos` ADD `cod_uni` int(10) NULL AFTER `cod_det`
-- A611
ALTER TABLE `articulos` ADD `inactivo` int(1) NOT NULL DEFAULT '0' AFTER `venta`
-- A612
ALTER TABLE `articulos` ADD `inces` int(1) NOT NULL DEFAULT '0'
-- A613
ALTER TABLE `trabajador` ADD `empleado` int(1) NOT NULL DEFAULT '0'
-- A614
ALTER TABLE `trab_vacaciones` ADD `tv_sueldo` float(10,5) NOT NULL DEFAULT '0'
-- A615
ALTER TABLE `trab_vacaciones`
  ADD `tv_diasley` float(10,2) NOT NULL DEFAULT '0.00',
  ADD `tv_adicley` float(10,2) NOT NULL DEFAULT '0.00',
  ADD `tv_bonoley` float(10,2) NOT NULL DEFAULT '0.00',
  ADD `tv_adibley` float(10,2) NOT NULL DEFAULT '0.00',
  ADD `tv_sabados` int(2) NOT NULL DEFAULT '0.00',
  ADD `tv_domingos` int(2) NOT NULL DEFAULT '0.00',
  ADD `tv_feriados` int(2) NOT NULL DEFAULT '0.00'
-- A616
ALTER TABLE `seriecontrato_pers` ADD `separacion` double(15,5) NOT NULL DEFAULT '0.00'
-- A617
ALTER TABLE `tipo_doc_pers` ADD `separacion` double(15,5) NOT NULL DEFAULT '0.00'
-- A618
ALTER TABLE `empresa` ADD `renova` int(1) NOT NULL DEFAULT '0'
-- A619
ALTER TABLE `enccontrato`
  ADD `colectivo` int(1) NOT NULL DEFAULT '0',
  ADD `alerta` varchar(255) NULL
-- A620
CREATE TABLE `modcontrato` (
  `mod_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `tipo_doc` varchar(2) NOT NULL,
  `numero` varchar(8) NOT NULL,
  `mod_fecha` date NOT NULL,
  `tipo` varchar(2) NULL DEFAULT NULL,
  `codcli` varchar(10) NULL DEFAULT NULL,
  `cod_cob` int(10) NULL DEFAULT NULL,
  `cod_ase` int(10) NULL DEFAULT NULL,
  `cod_zona` int(10) NULL DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A621
CREATE TABLE `doc_personalizado` (
  `id_doc` int(10) NOT NULL AUTO_INCREMENT,
  `referencia` varchar(255) NOT NULL,
  `ruta` varchar(255) NOT NULL,
  `observacion` varchar(255) NOT NULL,
  PRIMARY KEY (`id_doc`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A622
Create Table notas (
  `not_id` int(10) NOT NULL AUTO_INCREMENT,
  `not_des` varchar(255) NOT NULL,
  PRIMARY KEY (`not_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A623
CREATE TABLE `ren_notas` (
  `id_mov` int(10) NOT NULL AUTO_INCREMENT,
  `fecha` datetime NOT NULL,
  `observacion` varchar(255) NOT NULL,
  `id_nota` int(10) NOT NULL,
  `tipo_doc` varchar(2) NOT NULL,
  `numero` varchar(8) NOT NULL,
  PRIMARY KEY (`id_mov`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A624
ALTER TABLE `ren_notas` ADD CONSTRAINT `fk_idn` FOREIGN KEY (`id_nota`) REFERENCES `notas` (`not_id`) ON UPDATE CASCADE
-- A625
ALTER TABLE `ren_notas` ADD CONSTRAINT `fk_intc` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `enccontrato` (`tipo_doc`, `numero`) ON UPDATE CASCADE
-- A626 @limpiar
CREATE TABLE `estado` (
  `est_id` int(10) NOT NULL AUTO_INCREMENT,
  `est_des` varchar(255) NOT NULL,
  PRIMARY KEY (`est_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A627 @si A626
INSERT INTO `estado` (`est_id`, `est_des`) VALUES
(1, 'Amazonas'),
(2, 'Anzoátegui'),
(3, 'Apure'),
(4, 'Aragua'),
(5, 'Barinas'),
(6, 'Bolívar'),
(7, 'Carabobo'),
(8, 'Cojedes'),
(9, 'Delta Amacuro'),
(10, 'Falcón'),
(11, 'Guárico'),
(12, 'Lara'),
(13, 'Mérida'),
(14, 'Miranda'),
(15, 'Monagas'),
(16, 'Nueva Esparta'),
(17, 'Portuguesa'),
(18, 'Sucre'),
(19, 'Táchira'),
(20, 'Trujillo'),
(21, 'Vargas'),
(22, 'Yaracuy'),
(23, 'Zulia'),
(24, 'Distrito Capital')
-- A628 @limpiar
CREATE TABLE IF NOT EXISTS `ciudad` (
  `ciu_id` int(10) NOT NULL AUTO_INCREMENT,
  `ciu_des` varchar(255) NOT NULL,
  `ciu_edo` int(10) NOT NULL,
  PRIMARY KEY (`ciu_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A629 @si A628
INSERT INTO `ciudad` (`ciu_id`, `ciu_des`, `ciu_edo`) VALUES
(1, 'Puerto Ayacucho', 1),
(2, 'Barcelona', 2),
(3, 'San Fernado de Apure', 3),
(4, 'Maracay', 4),
(5, 'Barinas', 5),
(6, 'Cuidad Bolívar', 6),
(7, 'Valencia', 7),
(8, 'San Carlos', 8),
(9, 'Tucupita', 9),
(10, 'Coro', 10),
(11, 'San Juan de los Morros', 11),
(12, 'Barquisimeto', 12),
(13, 'Mérida', 13),
(14, 'Los teques', 14),
(15, 'Maturín', 15),
(16, 'La Asunción', 16),
(17, 'Guanare', 17),
(18, 'Cumaná', 18),
(19, 'San Cristobalira', 19),
(20, 'Trujillo', 20),
(21, 'La Guaira', 21),
(22, 'San Felipe', 22),
(23, 'Maracaibo', 23),
(24, 'Caracas', 24)
-- A630
CREATE TABLE IF NOT EXISTS `zonas` (
  `zon_id` int(10) NOT NULL AUTO_INCREMENT,
  `zon_cod` varchar(255) NOT NULL,
  `zon_des` varchar(255) NOT NULL,
  `zon_ciu` int(10) NOT NULL,
  PRIMARY KEY (`zon_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A631
ALTER TABLE `ciudad` ADD CONSTRAINT `fk_ciu_edo` FOREIGN KEY (`ciu_edo`) REFERENCES `estado` (`est_id`) ON UPDATE CASCADE
-- A632
ALTER TABLE `zonas` ADD CONSTRAINT `fk_zcid` FOREIGN KEY (`zon_ciu`) REFERENCES `ciudad` (`ciu_id`) ON UPDATE CASCADE
-- A633
ALTER TABLE `enc_mov_inv` ADD `mi_confirmado` int(1) NOT NULL DEFAULT '0'
-- A634
ALTER TABLE `enc_mov_inv`
  ADD `mi_status` varchar(10) NOT NULL DEFAULT 'PENDIENTE',
  ADD `mi_fecha_anul` date NULL,
  ADD `mi_motivo` text NULL
-- A635
ALTER TABLE `clientes`
  ADD `cod_pro` int(10) DEFAULT NULL,
  ADD `fec_ncto` datetime NOT NULL,
  ADD `cod_zona` int(10) NULL,
  ADD `id_trab` int(10) NULL
-- A636
ALTER TABLE `renventa` ADD `dcto` double(15,5) NOT NULL DEFAULT '0'
-- A637
ALTER TABLE `rencompra` ADD `dcto` double(15,5) NOT NULL DEFAULT '0'
-- A638
ALTER TABLE `ren_asiento` ADD `das_cc_banco` varchar(30) DEFAULT NULL
-- A639
ALTER TABLE `ren_asiento` ADD `das_id_trab` int(10) DEFAULT NULL
-- A640
ALTER TABLE `det_mov_inv` ADD `mid_id_ubicacion` int(10) NULL
-- A641
ALTER TABLE `renventa` ADD `id_ubicacion` int(10) NULL
-- A642
ALTER TABLE `rencompra` ADD `id_ubicacion` int(10) NULL
-- A643
ALTER TABLE `tipo_doc` ADD `td_pago` int(1) NOT NULL
-- A644
ALTER TABLE `tipo_doc` ADD `td_ne` int(1) NOT NULL
-- A645
ALTER TABLE `empresa` ADD `m1` int(10) NULL
-- A646
ALTER TABLE `empresa` ADD `m2` int(10) NULL
-- A647
ALTER TABLE `empresa` ADD `m3` int(10) NULL
-- A648
ALTER TABLE `trab_retencion` ADD PRIMARY KEY (`id_trab`, `fecha`)
-- A649
ALTER TABLE `rencompra` DROP PRIMARY KEY
-- A650
ALTER TABLE `rencompra` ADD `id_renglon` mediumint AUTO_INCREMENT PRIMARY KEY
-- A651
ALTER TABLE `encventa`
  ADD `nro_asi_iva` varchar(50) NULL,
  ADD `nro_asi_islr` varchar(50) NULL
-- A652
ALTER TABLE `enccompra`
  ADD `nro_asi_iva` varchar(50) NULL,
  ADD `nro_asi_islr` varchar(50) NULL
-- A653
ALTER TABLE `enc_cxc`
  ADD `tipo_benef` int(2) NULL,
  ADD `codprov` varchar(10) NULL,
  ADD `id_trabajador` int(10) NULL
-- A654
ALTER TABLE `enc_cxp`
  ADD `tipo_benef` int(2) NULL,
  ADD `tipo` varchar(1) NULL,
  ADD `codcli` varchar(10) NULL,
  ADD `id_trabajador` int(10) NULL
-- A655
CREATE TABLE `ubicacion` (
  `id_ubicacion` int(10) NOT NULL,
  `pasillo` varchar(10) NOT NULL,
  `estante` varchar(10) NOT NULL,
  `repisa` varchar(20) NOT NULL,
  `descripcion` varchar(200) NOT NULL,
  `venta` int(1) NOT NULL,
  `compra` int(1) NOT NULL,
  `produccion` int(1) NOT NULL,
  `id_almacen` int(10) NOT NULL,
  PRIMARY KEY (`id_ubicacion`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A656
ALTER TABLE `ubicacion` ADD CONSTRAINT `fk_ubicacion` FOREIGN KEY (`id_almacen`) REFERENCES `alm_art` (`id_alm`) ON DELETE CASCADE ON UPDATE CASCADE
-- A657
CREATE TABLE `trab_the` (
  `id_trabajador` int(10) NOT NULL,
  `fecha_hora` date NOT NULL,
  `turno` int(1) NOT NULL,
  `fecha_nomina` date NOT NULL,
  `total_hora` double(15,5) NOT NULL,
  `nota` varchar(255) NOT NULL,
  PRIMARY KEY (`id_trabajador`, `fecha_hora`, `turno`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1
-- A658
ALTER TABLE `trab_the` ADD CONSTRAINT `fk_idtthe` FOREIGN KEY (`id_trabajador`) REFERENCES `trabajador` (`id_trabajador`) ON DELETE CASCADE ON UPDATE CASCADE
