-- Base tables of a new company database (MySQL text), in the order they are created.
-- Each statement starts at its marker line (-- T<n> table) and ends with ';' at the end of a line.
-- The statement of T67 repeats that of T66; on a new database it does nothing.

-- T1 consolidado
CREATE TABLE `consolidado` (
  `fecha` date NOT NULL,
  `exced` float(10,2) NOT NULL DEFAULT '0',
  `reten` float(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T2 maquinaria
CREATE TABLE `maquinaria` (
  `maq_id` int NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `maq_cod` varchar(50) NOT NULL,
  `maq_des` varchar(255) NOT NULL,
  INDEX (`maq_des`,`maq_cod`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T3 activo_fijo
CREATE TABLE IF NOT EXISTS `activo_fijo` (
  `af_gaf` int(10) NOT NULL DEFAULT '0',
  `af_art` varchar(30) NOT NULL DEFAULT '',
  `af_des` varchar(255) DEFAULT NULL,
  `af_monto` double(15,5) DEFAULT NULL,
  `af_fecha` datetime DEFAULT NULL,
  `af_cantidad` int(10) DEFAULT NULL,
  `af_periodo` varchar(10) DEFAULT NULL,
  `af_debe` varchar(50) DEFAULT NULL,
  `af_haber` varchar(50) DEFAULT NULL,
  `foto` longblob NOT NULL,
  PRIMARY KEY (`af_gaf`,`af_art`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T4 activo_fijo_dep
CREATE TABLE IF NOT EXISTS `activo_fijo_dep` (
  `afd_gaf` int(10) NOT NULL DEFAULT '0',
  `afd_art` varchar(30) NOT NULL DEFAULT '',
  `afd_fecha` datetime NOT NULL DEFAULT '1900-01-01 00:00:00',
  `afd_monto` double(15,5) DEFAULT NULL,
  `nro_asi` varchar(50) DEFAULT NULL,
  PRIMARY KEY (`afd_gaf`,`afd_art`,`afd_fecha`),
  KEY `fk_ccd` (`afd_gaf`,`afd_art`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T5 alm_art
CREATE TABLE IF NOT EXISTS `alm_art` (
  `id_alm` int(10) NOT NULL AUTO_INCREMENT,
  `desc_alm` varchar(50) DEFAULT NULL,
  `ubic_alm` varchar(255) DEFAULT NULL,
  PRIMARY KEY (`id_alm`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T6 articulos
CREATE TABLE IF NOT EXISTS `articulos` (
  `codigo` varchar(30) NOT NULL,
  `descripcion` varchar(150) DEFAULT NULL,
  `tipoart` varchar(10) DEFAULT NULL,
  `tipoiva` varchar(1) DEFAULT NULL,
  `gruart` varchar(5) DEFAULT NULL,
  `precio` double(15,5) DEFAULT NULL,
  `venta` int(1) NOT NULL,
  `inactivo` int(1) NOT NULL,
  `cc_venta` varchar(255) DEFAULT NULL,
  `cc_compra` varchar(255) DEFAULT NULL,
  `cod_alm` int(10) DEFAULT NULL,
  `cod_pre` int(10) DEFAULT NULL,
  `cod_uni` int(10) DEFAULT NULL,
  `descuento` int(1) NOT NULL,
  `stock_max` double(15,5) DEFAULT NULL,
  `stock_min` double(15,5) DEFAULT NULL,
  `cc_dif` tinytext,
  `foto` longblob NOT NULL,
  `id` int(10) NOT NULL,
  PRIMARY KEY (`codigo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T7 bancos
CREATE TABLE IF NOT EXISTS `bancos` (
  `id_banco` int(10) NOT NULL AUTO_INCREMENT,
  `descripcion` varchar(50) DEFAULT NULL,
  PRIMARY KEY (`id_banco`)
) ENGINE=InnoDB AUTO_INCREMENT=7 DEFAULT CHARSET=latin1;

-- T8 beneficiarios
CREATE TABLE IF NOT EXISTS `beneficiarios` (
  `benef_id` int(10) NOT NULL AUTO_INCREMENT,
  `benef_descrip` varchar(150) DEFAULT NULL,
  PRIMARY KEY (`benef_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T9 cb_nro_cheques
CREATE TABLE IF NOT EXISTS `cb_nro_cheques` (
  `id_cb` varchar(30) NOT NULL,
  `numero` int(10) NOT NULL,
  `usado` int(1) NOT NULL,
  PRIMARY KEY (`id_cb`,`numero`),
  KEY `id_cb` (`id_cb`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T10 celula
CREATE TABLE IF NOT EXISTS `celula` (
  `codigo` int(20) NOT NULL AUTO_INCREMENT,
  `nombre` varchar(255) NOT NULL,
  `direccion` varchar(255) NOT NULL,
  `tel1` varchar(15) NOT NULL,
  `tel2` varchar(15) NOT NULL,
  `email` varchar(255) NOT NULL,
  `cod_miembro` int(10) NOT NULL,
  `fec_activo` datetime NOT NULL,
  `cod_tipo` int(10) NOT NULL,
  PRIMARY KEY (`codigo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T11 centro_costo
CREATE TABLE IF NOT EXISTS `centro_costo` (
  `cc_id` int(10) NOT NULL AUTO_INCREMENT,
  `descripcion` varchar(255) DEFAULT NULL,
  `tcc_id` int(10) DEFAULT NULL,
  PRIMARY KEY (`cc_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T12 clientes
CREATE TABLE IF NOT EXISTS `clientes` (
  `tipo` varchar(1) NOT NULL,
  `codigo` varchar(10) NOT NULL,
  `nombre` varchar(150) DEFAULT NULL,
  `razonsocial` varchar(150) DEFAULT NULL,
  `tel1` varchar(12) DEFAULT NULL,
  `tel2` varchar(12) DEFAULT NULL,
  `direccion` varchar(250) DEFAULT NULL,
  `email` varchar(150) DEFAULT NULL,
  `nro_casa` int(10) DEFAULT NULL,
  `tipo_pro` int(3) unsigned DEFAULT NULL,
  `juridico` int(1) NOT NULL,
  `cc_cxc` varchar(50) DEFAULT NULL,
  `id_iva` int(10) DEFAULT NULL,
  `cod_pro` int(10) DEFAULT NULL,
  `fec_ncto` datetime NOT NULL,
  `cod_zona` int(10) DEFAULT NULL,
  `id_trab` int(10) DEFAULT NULL,
  `codcli` varchar(10) NULL,
  `descuento` float(10,2) NOT NULL DEFAULT '0.00',
  PRIMARY KEY (`tipo`,`codigo`),
  KEY `clientestipo` (`tipo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T13 ctroc_ctac
CREATE TABLE IF NOT EXISTS `ctroc_ctac` (
  `id_cc` int(10) NOT NULL DEFAULT '0',
  `id_cta_contable` varchar(50) NOT NULL DEFAULT '',
  `mano_obra` int(1) NOT NULL,
  `carga_fabril` int(1) NOT NULL,
  `materia_prima` int(1) NOT NULL,
  PRIMARY KEY (`id_cc`,`id_cta_contable`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T14 cuentas_bancarias
CREATE TABLE IF NOT EXISTS `cuentas_bancarias` (
  `codigo` varchar(30) NOT NULL,
  `pos_monto_ch_x` double(15,5) DEFAULT NULL,
  `pos_monto_ch_y` double(15,5) DEFAULT NULL,
  `pos_benef_ch_x` double(15,5) DEFAULT NULL,
  `pos_benef_ch_y` double(15,5) DEFAULT NULL,
  `pos_monto_ch_lt_x` double(15,5) DEFAULT NULL,
  `pos_monto_ch_lt_y` double(15,5) DEFAULT NULL,
  `pos_dia_mes_ch_x` double(15,5) DEFAULT NULL,
  `pos_dia_mes_ch_y` double(15,5) DEFAULT NULL,
  `pos_ano_ch_x` double(15,5) DEFAULT NULL,
  `pos_ano_ch_y` double(15,5) DEFAULT NULL,
  `pos_lugar_ch_x` double(15,5) DEFAULT NULL,
  `pos_lugar_ch_y` double(15,5) DEFAULT NULL,
  `pos_descrip_ch_x` double(15,5) DEFAULT NULL,
  `pos_descrip_ch_y` double(15,5) DEFAULT NULL,
  `pos_descrip_monto_ch_x` double(15,5) DEFAULT NULL,
  `pos_descrip_monto_ch_y` double(15,5) DEFAULT NULL,
  `pos_total_importe_ch_x` double(15,5) DEFAULT NULL,
  `pos_total_importe_ch_y` double(15,5) DEFAULT NULL,
  `pos_banco_ch_x` double(15,5) DEFAULT NULL,
  `pos_banco_ch_y` double(15,5) DEFAULT NULL,
  `pos_numero_ch_x` double(15,5) DEFAULT NULL,
  `pos_numero_ch_y` double(15,5) DEFAULT NULL,
  `pos_comp_ch_x` double(15,5) DEFAULT NULL,
  `pos_comp_ch_y` double(15,5) DEFAULT NULL,
  `pos_cta_ch_x` double(15,5) DEFAULT NULL,
  `pos_cta_ch_y` double(15,5) DEFAULT NULL,
  `pos_cta_emp_x` double(15,5) DEFAULT NULL,
  `pos_cta_emp_y` double(15,5) DEFAULT NULL,
  `pos_cta_end_x` double(15,5) DEFAULT NULL,
  `pos_cta_end_y` double(15,5) DEFAULT NULL,
  `pos_lineas` int(10) DEFAULT NULL,
  `descripcion` varchar(100) DEFAULT NULL,
  `caja` int(1) NOT NULL,
  `id_banco` int(10) DEFAULT NULL,
  `cc_banco` varchar(50) DEFAULT NULL,
  `pos_concepto_x` double(15,5) DEFAULT NULL,
  `pos_concepto_y` double(15,5) DEFAULT NULL,
  `pos_impreso_x` double(15,5) DEFAULT NULL,
  `pos_impreso_y` double(15,5) DEFAULT NULL,
  `porc_tc` double(15,5) DEFAULT NULL,
  `porc_td` double(15,5) DEFAULT NULL,
  `porc_islr` double(15,5) DEFAULT NULL,
  PRIMARY KEY (`codigo`),
  KEY `id_banco` (`id_banco`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T15 cuentas_bancarias_edo_cta
CREATE TABLE IF NOT EXISTS `cuentas_bancarias_edo_cta` (
  `banco` varchar(30) NOT NULL,
  `fecha` datetime NOT NULL,
  `monto` double(15,5) DEFAULT NULL,
  PRIMARY KEY (`banco`,`fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T16 cy_art_prin
CREATE TABLE IF NOT EXISTS `cy_art_prin` (
  `codart` varchar(10) DEFAULT NULL,
  `equipos` int(10) DEFAULT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T17 cy_correlativos
CREATE TABLE IF NOT EXISTS `cy_correlativos` (
  `codart` varchar(10) DEFAULT NULL,
  `codpro` varchar(10) DEFAULT NULL,
  `numcompra` varchar(10) DEFAULT NULL,
  `numventa` varchar(10) DEFAULT NULL,
  `tipoart` varchar(10) DEFAULT NULL,
  `numcontrol` varchar(10) DEFAULT NULL,
  `codigo` int(1) NOT NULL,
  `internet` varchar(50) DEFAULT NULL,
  `compegr` varchar(10) DEFAULT NULL,
  `corefec` varchar(10) DEFAULT NULL,
  `cornroc` int(10) DEFAULT NULL,
  `cornroi` int(10) DEFAULT NULL,
  `art_aut` int(1) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T18 cy_dia
CREATE TABLE IF NOT EXISTS `cy_dia` (
  `coddia` varchar(8) DEFAULT NULL,
  `codart` varchar(10) DEFAULT NULL,
  `codven` varchar(10) DEFAULT NULL,
  `tipoiva` varchar(1) DEFAULT NULL,
  `cantidad` double(15,5) DEFAULT NULL,
  `precio` double(15,5) DEFAULT NULL,
  `subtotal` double(15,5) DEFAULT NULL,
  `iva` double(15,5) DEFAULT NULL,
  `total` double(15,5) DEFAULT NULL,
  `fecha` datetime DEFAULT NULL,
  `id` int(10) NOT NULL AUTO_INCREMENT,
  `equipo` int(10) DEFAULT NULL,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T19 det_mov_inv
CREATE TABLE IF NOT EXISTS `det_mov_inv` (
  `mid_id` int(10) NOT NULL AUTO_INCREMENT,
  `mid_id_mov` int(10) DEFAULT NULL,
  `mid_cod_alm` int(10) DEFAULT NULL,
  `mid_cod_art` varchar(30) DEFAULT NULL,
  `mid_desc_art` varchar(255) DEFAULT NULL,
  `mid_cc` int(10) DEFAULT NULL,
  `mid_cantidad` double(15,5) DEFAULT NULL,
  `mid_precio` double(15,5) DEFAULT NULL,
  `mid_id_ubicacion` int(10) DEFAULT NULL,
  PRIMARY KEY (`mid_id`),
  KEY `fk_inv` (`mid_id_mov`,`mid_cod_alm`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T20 det_serv_die
CREATE TABLE IF NOT EXISTS `det_serv_die` (
  `die_id` int(10) NOT NULL,
  `tse_id` int(10) NOT NULL,
  `codigo_cta` varchar(20) NOT NULL,
  PRIMARY KEY (`die_id`,`tse_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T21 diezmos
CREATE TABLE IF NOT EXISTS `diezmos` (
  `die_id` mediumint(9) NOT NULL AUTO_INCREMENT,
  `die_desc` tinytext,
  PRIMARY KEY (`die_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T22 ejer_economico
CREATE TABLE IF NOT EXISTS `ejer_economico` (
  `ejer_id` int(10) NOT NULL AUTO_INCREMENT,
  `ejer_descrip` varchar(100) DEFAULT NULL,
  `ejer_fecha_ini` datetime DEFAULT NULL,
  `ejer_fecha_fin` datetime DEFAULT NULL,
  `ejer_activo` int(1) NOT NULL,
  PRIMARY KEY (`ejer_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T23 empresa
CREATE TABLE IF NOT EXISTS `empresa` (
  `rif` varchar(15) DEFAULT NULL,
  `nit` varchar(15) DEFAULT NULL,
  `razonsocial` varchar(200) DEFAULT NULL,
  `tel1` varchar(12) DEFAULT NULL,
  `tel2` varchar(12) DEFAULT NULL,
  `tel3` varchar(12) DEFAULT NULL,
  `dirfiscal` varchar(250) DEFAULT NULL,
  `cc_cxc` varchar(50) DEFAULT NULL,
  `cc_cxp` varchar(50) DEFAULT NULL,
  `cc_resul` varchar(50) DEFAULT NULL,
  `ciudad` varchar(100) DEFAULT NULL,
  `nro_maquina` varchar(150) DEFAULT NULL,
  `cod_pro_dscto` varchar(30) DEFAULT NULL,
  `val_inv` int(1) NOT NULL,
  `servicio` int(1) NOT NULL,
  `centro_costo` int(1) NOT NULL DEFAULT '0',
  `mask_control` varchar(10) DEFAULT NULL,
  `mask_factura` varchar(10) DEFAULT NULL,
  `cc_deficit` varchar(50) DEFAULT NULL,
  `logo` varchar(255) DEFAULT NULL,
  `cc_tc` varchar(50) DEFAULT NULL,
  `cc_td` varchar(50) DEFAULT NULL,
  `cc_islr` varchar(50) DEFAULT NULL,
  `email` varchar(200) DEFAULT NULL,
  `m1` int(10) DEFAULT NULL,
  `m2` int(10) DEFAULT NULL,
  `m3` int(10) DEFAULT NULL,
  `emp_utilidad` double(15,5) NULL,
  `emp_dias_vac_ley` int(10) NULL,
  `emp_bono_vac_ley` int(10) NULL,
  `emp_cont_1` int(10) NULL,
  `emp_cont_2` int(10) NULL,
  `emp_dias_vac_ley_tope` int(10) NULL,
  `emp_bono_vac_ley_tope` int(10) NULL,
  `emp_dia_adic_tope` int(10) NULL,
  `emp_monto_csta` double(15,5) NULL,
  `emp_cuenta` varchar(250) DEFAULT NULL,
  `decimales` int(1) NOT NULL DEFAULT '2',
  `almacen` int(10) NULL DEFAULT NULL,
  `condicion` varchar(1000) NOT NULL DEFAULT '',
  `distribuidor` int(1) NOT NULL DEFAULT '0',
  `medico` int(1) NOT NULL DEFAULT '0',
  `lista` int(1) NOT NULL DEFAULT '0',
  `terceros` varchar(250) DEFAULT NULL,
  `cc_oi` varchar(50) NULL,
  `cc_oe` varchar(50) NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T24 enccompra
CREATE TABLE IF NOT EXISTS `enccompra` (
  `tipo_doc` varchar(2) NOT NULL,
  `numero` varchar(50) NOT NULL,
  `codprov` varchar(10) NOT NULL,
  `tipo` varchar(1) DEFAULT NULL,
  `codcli` varchar(10) DEFAULT NULL,
  `numcontrol` varchar(50) DEFAULT NULL,
  `fecha_emision` datetime DEFAULT NULL,
  `codven` varchar(10) DEFAULT NULL,
  `subtotal` double(15,5) DEFAULT NULL,
  `total` double(15,5) DEFAULT NULL,
  `tiva` double(15,5) DEFAULT NULL,
  `direccion` varchar(200) DEFAULT NULL,
  `status` varchar(20) DEFAULT NULL,
  `fecha_vence` datetime DEFAULT NULL,
  `comentarios` varchar(255) DEFAULT NULL,
  `total_excento` double(15,5) DEFAULT NULL,
  `piva` double(15,5) DEFAULT NULL,
  `tipo_doca` varchar(2) DEFAULT NULL,
  `numeroa` varchar(50) DEFAULT NULL,
  `nro_asi` varchar(255) DEFAULT NULL,
  `ret_islr` int(10) DEFAULT NULL,
  `ret_iva` int(10) DEFAULT NULL,
  `porc_ret_islr` double(15,5) DEFAULT NULL,
  `porc_ret_iva` double(15,5) DEFAULT NULL,
  `fecha_islr` datetime DEFAULT NULL,
  `fecha_iva` datetime DEFAULT NULL,
  `nro_comp_islr` varchar(10) DEFAULT NULL,
  `nro_comp_iva` varchar(14) DEFAULT NULL,
  `fecha_declaracion` datetime DEFAULT NULL,
  `total_islr` double(15,5) DEFAULT NULL,
  `id_rel` int(10) DEFAULT NULL,
  `nro_fact_z` varchar(100) DEFAULT NULL,
  `piva_red` double(15,5) DEFAULT NULL,
  `biva_red` double(15,5) DEFAULT NULL,
  `tiva_red` double(15,5) DEFAULT NULL,
  `nro_maquina` varchar(100) DEFAULT NULL,
  `ret_stndo` double(15,5) DEFAULT NULL,
  `descuento` double(15,5) DEFAULT NULL,
  `cod_expor` varchar(100) DEFAULT NULL,
  `cod_exped` varchar(100) DEFAULT NULL,
  `ret_islr2` int(10) NULL DEFAULT NULL,
  `porc_ret_islr2` float(10,2) NOT NULL DEFAULT '0',
  `fecha_islr2` date NOT NULL,
  `nro_asi_islr2` varchar(50) NULL DEFAULT NULL,
  `ret_stndo2` float(10,2) NOT NULL DEFAULT '0',
  `total_islr2` float(10,2) NOT NULL DEFAULT '0',
  `nro_comp_islr2` varchar(10) NULL DEFAULT NULL,
  `piva_adi` float(10,2) NOT NULL DEFAULT '0',
  `tiva_adi` float(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`tipo_doc`,`numero`,`codprov`),
  KEY `id_rel` (`id_rel`),
  KEY `pk_cprov` (`codprov`),
  KEY `pk_tipoc` (`tipo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T25 enccontrato
CREATE TABLE IF NOT EXISTS `enccontrato` (
  `tipo_doc` varchar(2) NOT NULL,
  `Numero` varchar(8) NOT NULL,
  `tipo` varchar(1) NULL,
  `codcli` varchar(10) NULL,
  `codplan` varchar(10) NULL,
  `fecha_ctto` datetime NULL,
  `fecha_emision` datetime NULL,
  `fecha_pra_cuota` datetime NULL,
  `meses` int(10) NOT NULL DEFAULT '0',
  `status` varchar(10) NULL,
  `Anulado` int(1) NOT NULL,
  `fecha_anulacion` datetime NULL,
  `inicial` double(15,5) NOT NULL DEFAULT '0',
  `abono` double(15,5) NOT NULL DEFAULT '0',
  `cod_zona` int(10) NULL,
  `cod_art` varchar(30) NULL,
  `can_art` int(10) NOT NULL DEFAULT '0',
  `cod_cob` int(10) NULL,
  `cod_ase` int(10) NULL,
  `precio` double(15,5) NOT NULL DEFAULT '0',
  `int_finan` double(15,5) NOT NULL DEFAULT '0',
  `int_adm` double(15,5) NOT NULL DEFAULT '0',
  `int_cob` double(15,5) NOT NULL DEFAULT '0',
  `gas_cob` double(15,5) NOT NULL DEFAULT '0',
  `modalidad` double(15,5) NOT NULL DEFAULT '0',
  `porc_inicial` double(15,5) NOT NULL DEFAULT '0',
  `porc_dcto` double(15,5) NOT NULL DEFAULT '0',
  `dcto` double(15,5) NOT NULL DEFAULT '0',
  `observacion` varchar(255) NULL,
  `nomcli` varchar(150) NULL,
  `tipo2` varchar(1) NULL,
  `codcli2` varchar(10) NULL,
  `nomcli2` varchar(150) NULL,
  `tipo_fac` varchar(2) NULL,
  `nro_fac` int(10) NULL,
  `Fecha_renova` datetime NULL,
  `tipo_ctto_a` varchar(2) NULL,
  `nro_ctto_a` varchar(8) NULL,
  `inscripcion` double(15,5) NOT NULL DEFAULT '0',
  `dir_cobro` varchar(255) NULL,
  `tlf01_cp` varchar(15) NULL,
  `tlf02_cp` varchar(15) NULL,
  `dir_cp` varchar(255) NULL,
  `colectivo` int(1) NOT NULL DEFAULT '0',
  `alerta` varchar(255) NULL,
  `fecha_cobrador` datetime NULL,
  `fecha_cancelacion` datetime NULL,
  PRIMARY KEY (`tipo_doc`,`Numero`),
  INDEX `enccontipo` (`tipo`),
  INDEX `sercontipo` (`tipo_doc`),
  INDEX `zoncontrid` (`cod_zona`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T26 encventa
CREATE TABLE IF NOT EXISTS `encventa` (
  `tipo_doc` varchar(2) NOT NULL,
  `numero` int(10) NOT NULL,
  `tipo` varchar(1) DEFAULT NULL,
  `codcli` varchar(10) DEFAULT NULL,
  `numcontrol` int(10) DEFAULT NULL,
  `fecha_emision` datetime DEFAULT NULL,
  `codven` varchar(10) DEFAULT NULL,
  `subtotal` double(15,5) DEFAULT NULL,
  `total` double(15,5) DEFAULT NULL,
  `tiva` double(15,5) DEFAULT NULL,
  `direccion` varchar(200) DEFAULT NULL,
  `status` varchar(20) DEFAULT NULL,
  `fecha_vence` datetime DEFAULT NULL,
  `comentarios` varchar(255) DEFAULT NULL,
  `num_fact` varchar(10) DEFAULT NULL,
  `contado` int(1) NOT NULL,
  `texcenta` double(15,5) DEFAULT NULL,
  `piva` double(15,5) DEFAULT NULL,
  `tipo_doca` varchar(2) DEFAULT NULL,
  `numeroa` int(10) DEFAULT NULL,
  `nro_asi` varchar(255) DEFAULT NULL,
  `ret_islr` int(10) DEFAULT NULL,
  `ret_iva` int(10) DEFAULT NULL,
  `porc_ret_islr` double(15,5) DEFAULT NULL,
  `porc_ret_iva` double(15,5) DEFAULT NULL,
  `fecha_islr` datetime DEFAULT NULL,
  `fecha_iva` datetime DEFAULT NULL,
  `vendedor` int(10) DEFAULT NULL,
  `instalador` int(10) DEFAULT NULL,
  `cobrador` int(10) DEFAULT NULL,
  `nro_fact_z` varchar(100) DEFAULT NULL,
  `piva_red` double(15,5) DEFAULT NULL,
  `biva_red` double(15,5) DEFAULT NULL,
  `tiva_red` double(15,5) DEFAULT NULL,
  `nro_maquina` varchar(100) DEFAULT NULL,
  `ret_stndo` double(15,5) DEFAULT NULL,
  `descuento` double(15,5) DEFAULT NULL,
  `tipo_ctto` varchar(2) DEFAULT NULL,
  `nro_ctto` varchar(8) DEFAULT NULL,
  `Fecha_Rel` datetime DEFAULT NULL,
  `Fecha_Canc` datetime DEFAULT NULL,
  `inicial` int(1) NOT NULL,
  `cod_expor` varchar(100) DEFAULT NULL,
  `cod_exped` varchar(100) DEFAULT NULL,
  `ret_islr2` int(10) NULL DEFAULT NULL,
  `porc_ret_islr2` float(10,2) NOT NULL DEFAULT '0',
  `fecha_islr2` date NOT NULL,
  `nro_asi_islr2` varchar(50) NULL DEFAULT NULL,
  `piva_adi` float(10,2) NOT NULL DEFAULT '0',
  `tiva_adi` float(10,2) NOT NULL DEFAULT '0',
  `mig` int(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (`tipo_doc`,`numero`),
  KEY `pk_ecv` (`tipo`,`codcli`),
  KEY `td_encventa` (`tipo_doc`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T27 enc_asiento
CREATE TABLE IF NOT EXISTS `enc_asiento` (
  `as_id` int(10) NOT NULL,
  `as_numero` varchar(50) DEFAULT NULL,
  `as_fecha` datetime DEFAULT NULL,
  `as_descripcion` varchar(150) DEFAULT NULL,
  `as_modulo` varchar(20) DEFAULT NULL,
  `as_cierre` int(1) NOT NULL,
  `as_plantilla` int(1) NOT NULL DEFAULT '0',
  `as_dia_asi` int(10) DEFAULT NULL,
  PRIMARY KEY (`as_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T28 enc_cxc
CREATE TABLE IF NOT EXISTS `enc_cxc` (
  `id_mov` int(10) NOT NULL,
  `tipo` varchar(2) DEFAULT NULL,
  `codcli` varchar(10) DEFAULT NULL,
  `banco` varchar(30) DEFAULT NULL,
  `fecha` datetime DEFAULT NULL,
  `beneficiario` varchar(150) DEFAULT NULL,
  `tipo_mov` varchar(2) DEFAULT NULL,
  `nro_mov` varchar(50) DEFAULT NULL,
  `status` varchar(9) NOT NULL DEFAULT 'PENDIENTE',
  `banco_mov` int(10) DEFAULT NULL,
  `comp_ing` varchar(10) DEFAULT NULL,
  `id_benef` int(10) DEFAULT NULL,
  `nro_asi` varchar(50) DEFAULT NULL,
  `banco_egr` varchar(30) DEFAULT NULL,
  `f_conciliacion` datetime DEFAULT NULL,
  `concepto` varchar(255) DEFAULT NULL,
  `nro_recibo` varchar(10) DEFAULT NULL,
  `id_mov_be` int(10) DEFAULT NULL,
  `anticipo` int(1) NOT NULL,
  `nro_servicio` int(10) DEFAULT NULL,
  `tipo_servicio` int(10) DEFAULT NULL,
  `tipo_benef` int(2) DEFAULT NULL,
  `codprov` varchar(10) DEFAULT NULL,
  `id_trabajador` int(10) DEFAULT NULL,
  PRIMARY KEY (`id_mov`),
  KEY `enc_cxccodigo` (`codcli`),
  KEY `enc_cxctipo` (`tipo`),
  KEY `id_benef` (`id_benef`),
  KEY `id_mov_be` (`id_mov_be`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T29 enc_cxp
CREATE TABLE IF NOT EXISTS `enc_cxp` (
  `id_mov` int(10) NOT NULL,
  `codprov` varchar(10) DEFAULT NULL,
  `banco` varchar(30) DEFAULT NULL,
  `fecha` datetime DEFAULT NULL,
  `beneficiario` varchar(150) DEFAULT NULL,
  `tipo_mov` varchar(2) DEFAULT NULL,
  `nro_mov` varchar(50) DEFAULT NULL,
  `status` varchar(9) NOT NULL DEFAULT 'PENDIENTE',
  `comp_egr` varchar(10) DEFAULT NULL,
  `id_benef` int(10) DEFAULT NULL,
  `nro_asi` varchar(50) DEFAULT NULL,
  `banco_ing` varchar(30) DEFAULT NULL,
  `f_conciliacion` datetime DEFAULT NULL,
  `concepto` varchar(255) DEFAULT NULL,
  `id_mov_bi` int(10) DEFAULT NULL,
  `anticipo` int(1) NOT NULL,
  `tipo_benef` int(2) DEFAULT NULL,
  `tipo` varchar(2) DEFAULT NULL,
  `codcli` varchar(10) DEFAULT NULL,
  `id_trabajador` int(10) DEFAULT NULL,
  PRIMARY KEY (`id_mov`),
  KEY `cuentas_bancariasenc_cxp` (`banco`),
  KEY `id_benef` (`id_benef`),
  KEY `id_mov_bi` (`id_mov_bi`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T30 enc_mov_inv
CREATE TABLE IF NOT EXISTS `enc_mov_inv` (
  `mi_id` int(10) NOT NULL DEFAULT '0',
  `mi_cod_alm` int(10) NOT NULL DEFAULT '0',
  `mi_tipo_mov` int(10) DEFAULT NULL,
  `mi_fecha` datetime DEFAULT NULL,
  `mi_id_trab` int(10) DEFAULT NULL,
  `mi_id_tipo` varchar(1) DEFAULT NULL,
  `mi_cod_cliente` varchar(10) DEFAULT NULL,
  `mi_cod_prov` varchar(10) DEFAULT NULL,
  `mi_tipo_doc` varchar(2) DEFAULT NULL,
  `mi_nro_fv` int(10) DEFAULT NULL,
  `mi_nro_fc` varchar(50) DEFAULT NULL,
  `mi_comentario` varchar(255) DEFAULT NULL,
  `mi_id_rel` int(10) DEFAULT NULL,
  `mi_cod_alm_rel` int(10) DEFAULT NULL,
  `mi_confirmado` int(1) NOT NULL DEFAULT '0',
  `mi_status` varchar(10) NOT NULL DEFAULT 'PENDIENTE',
  `mi_fecha_anul` date NULL,
  `mi_motivo` text NULL,
  `mi_veh` int(10) NULL,
  `mi_id_ent` int(10) NULL,
  PRIMARY KEY (`mi_id`,`mi_cod_alm`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T31 enc_servicios
CREATE TABLE IF NOT EXISTS `enc_servicios` (
  `id_servicio` int(10) NOT NULL,
  `tipo_servicio` int(10) NOT NULL,
  `fecha` datetime NOT NULL,
  `tema` varchar(255) NOT NULL,
  `nota` varchar(255) NOT NULL,
  `id_org` int(10) DEFAULT NULL,
  `asistencia` bigint(10) NOT NULL,
  `lider` int(10) NOT NULL,
  `anfitrion` int(10) DEFAULT NULL,
  `hora` time DEFAULT NULL,
  `id_celula` int(10) DEFAULT NULL,
  PRIMARY KEY (`id_servicio`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T32 flujo_efectivo
CREATE TABLE IF NOT EXISTS `flujo_efectivo` (
  `fe_id` int(10) NOT NULL AUTO_INCREMENT,
  `fe_descripcion` varchar(255) DEFAULT NULL,
  `fe_monto_inverso` int(1) NOT NULL,
  PRIMARY KEY (`fe_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T33 grupo_activo_fijo
CREATE TABLE IF NOT EXISTS `grupo_activo_fijo` (
  `act_id` int(10) NOT NULL AUTO_INCREMENT,
  `act_Des` varchar(255) DEFAULT NULL,
  `act_debe` varchar(30) DEFAULT NULL,
  `act_haber` varchar(30) DEFAULT NULL,
  PRIMARY KEY (`act_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T34 ipc
CREATE TABLE IF NOT EXISTS `ipc` (
  `ipc_periodo` int(10) NOT NULL DEFAULT '0',
  `ipc_mes` int(10) NOT NULL DEFAULT '0',
  `ipc_valor` double(15,5) DEFAULT NULL,
  PRIMARY KEY (`ipc_periodo`,`ipc_mes`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T35 iva
CREATE TABLE IF NOT EXISTS `iva` (
  `Id` int(10) NOT NULL AUTO_INCREMENT,
  `Tipoiva` varchar(1) DEFAULT NULL,
  `fechad` datetime DEFAULT NULL,
  `fechah` datetime DEFAULT NULL,
  `valor` double(15,5) DEFAULT NULL,
  PRIMARY KEY (`Id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T36 miembro
CREATE TABLE IF NOT EXISTS `miembro` (
  `codigo` int(10) NOT NULL AUTO_INCREMENT,
  `tipo` varchar(1) NOT NULL,
  `cedula` varchar(10) NOT NULL,
  `nombre` varchar(180) NOT NULL,
  `direccion` varchar(255) NOT NULL,
  `tel1` varchar(15) NOT NULL,
  `tel2` varchar(15) NOT NULL,
  `email` varchar(255) NOT NULL,
  `direccion_ofi` varchar(255) NOT NULL,
  `tel1_ofi` varchar(15) NOT NULL,
  `tel2_ofi` varchar(15) NOT NULL,
  `direccion_alt` varchar(255) NOT NULL,
  `tel1_alt` varchar(15) NOT NULL,
  `tel2_alt` varchar(15) NOT NULL,
  `fec_ncto` datetime DEFAULT NULL,
  `fec_desde` datetime DEFAULT NULL,
  `cod_prof` int(10) NOT NULL,
  `cod_tipo` int(10) NOT NULL,
  `edo_civil` int(2) NOT NULL,
  `sexo` int(2) NOT NULL,
  PRIMARY KEY (`codigo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T37 nacionalidad
CREATE TABLE IF NOT EXISTS `nacionalidad` (
  `nac_id` int(10) NOT NULL AUTO_INCREMENT,
  `nac_des` varchar(200) NOT NULL,
  PRIMARY KEY (`nac_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T38 plan_cuentas
CREATE TABLE IF NOT EXISTS `plan_cuentas` (
  `codigo` varchar(50) NOT NULL,
  `descripcion` varchar(200) DEFAULT NULL,
  `movimiento` int(1) NOT NULL,
  `saldo_ini` double(15,5) DEFAULT NULL,
  `edo_resul` int(1) NOT NULL,
  `bal_gen` int(1) NOT NULL,
  `saldo_debe` double(15,5) DEFAULT NULL,
  `saldo_haber` double(15,5) DEFAULT NULL,
  `haber` int(1) NOT NULL,
  `banco_caja` int(1) NOT NULL,
  `id_fe` int(10) DEFAULT NULL,
  `aju_inf` int(1) NOT NULL,
  `depreciable` int(1) NOT NULL,
  PRIMARY KEY (`codigo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T39 presentacion
CREATE TABLE IF NOT EXISTS `presentacion` (
  `pre_id` int(10) NOT NULL AUTO_INCREMENT,
  `pre_des` varchar(100) DEFAULT NULL,
  PRIMARY KEY (`pre_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T40 proceso
CREATE TABLE IF NOT EXISTS `proceso` (
  `pro_id` int(10) NOT NULL AUTO_INCREMENT,
  `pro_desc` varchar(255) DEFAULT NULL,
  PRIMARY KEY (`pro_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T41 profesion
CREATE TABLE IF NOT EXISTS `profesion` (
  `pro_id` int(10) NOT NULL AUTO_INCREMENT,
  `pro_des` varchar(255) NOT NULL,
  PRIMARY KEY (`pro_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T42 proveedor
CREATE TABLE IF NOT EXISTS `proveedor` (
  `codprov` varchar(10) NOT NULL,
  `tipo` varchar(1) DEFAULT NULL,
  `codigo` varchar(10) DEFAULT NULL,
  `nombre` varchar(150) DEFAULT NULL,
  `tel1` varchar(12) DEFAULT NULL,
  `tel2` varchar(12) DEFAULT NULL,
  `direccion` varchar(250) DEFAULT NULL,
  `email` varchar(150) DEFAULT NULL,
  `cc_cxp` varchar(50) DEFAULT NULL,
  `id_iva` int(10) DEFAULT NULL,
  PRIMARY KEY (`codprov`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T43 pro_usuario
CREATE TABLE IF NOT EXISTS `pro_usuario` (
  `id_pro` int(10) NOT NULL DEFAULT '0',
  `tipo` varchar(1) NOT NULL DEFAULT '',
  `codigo` varchar(10) NOT NULL DEFAULT '',
  PRIMARY KEY (`id_pro`,`tipo`,`codigo`),
  KEY `fk_cmod` (`id_pro`),
  KEY `fk_cvend` (`tipo`,`codigo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T44 rel_gto
CREATE TABLE IF NOT EXISTS `rel_gto` (
  `id_rel` int(10) NOT NULL,
  `fecha_rel` datetime DEFAULT NULL,
  `descrip_rel` varchar(250) DEFAULT NULL,
  PRIMARY KEY (`id_rel`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T45 rel_cob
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
  PRIMARY KEY (`fec_rel`,`tipo_doc`,`numero`,`cobrador`,`cod_plan`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T46 rencompra
CREATE TABLE IF NOT EXISTS `rencompra` (
  `tipo_doc` varchar(2) DEFAULT NULL,
  `numero` varchar(50) DEFAULT NULL,
  `codart` varchar(30) DEFAULT NULL,
  `codprov` varchar(10) DEFAULT NULL,
  `desc_art` varchar(255) DEFAULT NULL,
  `tipo_iva` varchar(1) DEFAULT NULL,
  `cantidad` double(15,5) DEFAULT NULL,
  `precio` double(15,5) DEFAULT NULL,
  `porc_iva` double(15,5) DEFAULT NULL,
  `fecha` datetime DEFAULT NULL,
  `id_cod_alm` int(10) DEFAULT NULL,
  `id_cc` int(10) DEFAULT NULL,
  `id_ubicacion` int(10) DEFAULT NULL,
  `dcto` double(15,5) NOT NULL DEFAULT '0',
  `id_renglon` int(10) NOT NULL AUTO_INCREMENT,
  `mig` int(1) NOT NULL DEFAULT '0',
  UNIQUE KEY `pk_rc` (`id_renglon`),
  KEY `articulosrencompra` (`codart`),
  KEY `enccomprarencompra` (`tipo_doc`,`numero`,`codprov`),
  KEY `rencompratipo_doc` (`tipo_doc`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T47 rencontrato
CREATE TABLE IF NOT EXISTS `rencontrato` (
  `tipo_doc` varchar(2) NOT NULL,
  `numero` varchar(8) NOT NULL,
  `cuota` int(10) NOT NULL,
  `fecha_emision` datetime NOT NULL,
  `cod_art` varchar(30) NOT NULL,
  `fecha_vcto` datetime NULL,
  `capital` double(15,5) NOT NULL DEFAULT '0',
  `int_finan` double(15,5) NOT NULL DEFAULT '0',
  `int_adm` double(15,5) NOT NULL DEFAULT '0',
  `int_cob` double(15,5) NOT NULL DEFAULT '0',
  `gas_cob` double(15,5) NOT NULL DEFAULT '0',
  `dcto` double(15,5) NOT NULL DEFAULT '0',
  `iva` double(15,5) NOT NULL DEFAULT '0',
  `status` varchar(10) NULL,
  `tipo` varchar(2) NULL,
  `nro_fact` int(10) NULL,
  `adicional` double(15,5) NOT NULL DEFAULT '0',
  PRIMARY KEY (`tipo_doc`,`numero`,`cuota`,`fecha_emision`,`cod_art`),
  INDEX `rencontratipo` (`tipo_doc`,`numero`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T48 renventa
CREATE TABLE IF NOT EXISTS `renventa` (
  `tipo_doc` varchar(2) NOT NULL,
  `numero` int(10) NOT NULL,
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
  `dcto` double(15,5) NOT NULL DEFAULT '0',
  `id_trab` int(10) NULL DEFAULT NULL,
  `nota` varchar(200) NOT NULL DEFAULT '',
  `id_renglon` int(10) NOT NULL AUTO_INCREMENT,
  UNIQUE KEY `pk_rv` (`id_renglon`),
  KEY `pk_arv` (`codart`),
  KEY `pk_erv` (`tipo_doc`,`numero`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T49 ren_asiento
CREATE TABLE IF NOT EXISTS `ren_asiento` (
  `das_registro` int(10) NOT NULL AUTO_INCREMENT,
  `das_cc_asi` varchar(50) DEFAULT NULL,
  `das_descripcion` varchar(200) DEFAULT NULL,
  `das_debe` double(15,5) DEFAULT NULL,
  `das_haber` double(15,5) DEFAULT NULL,
  `das_id` int(10) DEFAULT NULL,
  `das_documento` varchar(20) DEFAULT NULL,
  `das_tipo` varchar(1) DEFAULT NULL,
  `das_codigo` varchar(10) DEFAULT NULL,
  `das_codprov` varchar(10) DEFAULT NULL,
  `das_id_cc` int(10) DEFAULT NULL,
  `das_cc_banco` varchar(30) DEFAULT NULL,
  `das_id_trab` int(10) DEFAULT NULL,
  `das_id_ben` int(10) DEFAULT NULL,
  PRIMARY KEY (`das_registro`),
  KEY `enc_asientoren_asiento` (`das_id`),
  KEY `plan_cuentasren_asiento` (`das_cc_asi`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T50 ren_cxc
CREATE TABLE IF NOT EXISTS `ren_cxc` (
  `id_registro` int(10) NOT NULL AUTO_INCREMENT,
  `tipo_doc` varchar(2) DEFAULT NULL,
  `numero` int(10) DEFAULT NULL,
  `fecha` datetime DEFAULT NULL,
  `descripcion` varchar(150) DEFAULT NULL,
  `monto` double(15,5) DEFAULT NULL,
  `id_mov` int(10) DEFAULT NULL,
  `cc_mov` varchar(30) DEFAULT NULL,
  `id_cc` int(10) DEFAULT NULL,
  PRIMARY KEY (`id_registro`),
  KEY `id_mov` (`id_mov`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T51 ren_cxp
CREATE TABLE IF NOT EXISTS `ren_cxp` (
  `id_registro` int(10) NOT NULL AUTO_INCREMENT,
  `id_mov` int(10) DEFAULT NULL,
  `tipo_doc` varchar(2) DEFAULT NULL,
  `numero` varchar(20) DEFAULT NULL,
  `codprov` varchar(10) DEFAULT NULL,
  `fecha` datetime DEFAULT NULL,
  `descripcion` varchar(150) DEFAULT NULL,
  `monto` double(15,5) DEFAULT NULL,
  `cc_mov` varchar(30) DEFAULT NULL,
  `id_cc` int(10) DEFAULT NULL,
  PRIMARY KEY (`id_registro`),
  KEY `id_mov` (`id_mov`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T52 ren_servicios
CREATE TABLE IF NOT EXISTS `ren_servicios` (
  `id_renglon` int(10) NOT NULL,
  `id_servicio` int(10) NOT NULL,
  `id_diezmo` int(10) NOT NULL,
  `tipo_mov` text NOT NULL,
  `nro_mov` text NOT NULL,
  `monto` float NOT NULL,
  `hora` time NOT NULL,
  `descripcion` text NOT NULL,
  PRIMARY KEY (`id_renglon`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T53 ret_islr
CREATE TABLE IF NOT EXISTS `ret_islr` (
  `ret_id` int(10) NOT NULL AUTO_INCREMENT,
  `ret_descripcion` varchar(150) DEFAULT NULL,
  `ret_porc` double(15,5) DEFAULT NULL,
  `ret_cc_vta` varchar(50) DEFAULT NULL,
  `ret_cc_cpra` varchar(50) DEFAULT NULL,
  `ret_cod_fiscal` varchar(3) DEFAULT NULL,
  `ret_min_monto` double(15,5) DEFAULT NULL,
  `ret_stndo` double(15,5) DEFAULT NULL,
  PRIMARY KEY (`ret_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T54 ret_iva
CREATE TABLE IF NOT EXISTS `ret_iva` (
  `ret_id` int(10) NOT NULL AUTO_INCREMENT,
  `ret_descripcion` varchar(150) DEFAULT NULL,
  `ret_porc` double(15,5) DEFAULT NULL,
  `ret_cc_vta` varchar(50) DEFAULT NULL,
  `ret_cc_cpra` varchar(50) DEFAULT NULL,
  `ret_cod_fiscal` varchar(3) DEFAULT NULL,
  `ret_min_monto` double(15,5) DEFAULT NULL,
  `ret_stndo` double(15,5) DEFAULT NULL,
  PRIMARY KEY (`ret_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T55 obras
CREATE TABLE `obras` (
  `obr_id` int(11) NOT NULL AUTO_INCREMENT,
  `obr_des` varchar(100) NOT NULL,
  `obr_obs` varchar(300) NOT NULL,
  `obr_fi` date DEFAULT NULL,
  `obr_ff` date DEFAULT NULL,
  `obr_mon` float(15,2) NOT NULL DEFAULT '0.00',
  `obr_cc` int(10) DEFAULT NULL,
  PRIMARY KEY (`obr_id`)
) ENGINE=InnoDB AUTO_INCREMENT=1 DEFAULT CHARSET=latin1;

-- T56 seriecontrato
CREATE TABLE IF NOT EXISTS `seriecontrato` (
  `cod_serie` varchar(2) NOT NULL,
  `oficial` int(1) NOT NULL,
  `cc_Cxc` varchar(50) DEFAULT NULL,
  `cc_Dif` varchar(50) DEFAULT NULL,
  PRIMARY KEY (`cod_serie`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T57 seriecontrato_pers
CREATE TABLE IF NOT EXISTS `seriecontrato_pers` (
  `tipo_doc` varchar(2) NOT NULL,
  `tipo_mov` int(3) unsigned NOT NULL,
  `descripcion` varchar(255) NOT NULL,
  `sistema` int(1) NOT NULL,
  `juridico` int(1) NOT NULL,
  `pos_x` double(15,5) DEFAULT NULL,
  `pos_y` double(15,5) DEFAULT NULL,
  `longitud` int(10) DEFAULT NULL,
  `resaltada` int(1) NOT NULL,
  `separacion` double(15,5) NOT NULL DEFAULT '0.00',
  PRIMARY KEY (`tipo_doc`,`tipo_mov`,`descripcion`,`sistema`,`juridico`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T58 serv_diarios
CREATE TABLE IF NOT EXISTS `serv_diarios` (
  `ser_id` int(10) NOT NULL,
  `tipo_dif` varchar(1) DEFAULT NULL,
  `cod_dif` varchar(10) DEFAULT NULL,
  `nom_dif` varchar(150) DEFAULT NULL,
  `tipo_sol` varchar(1) DEFAULT NULL,
  `cod_sol` varchar(10) DEFAULT NULL,
  `nom_sol` varchar(180) DEFAULT NULL,
  `tipo_ctto` varchar(2) DEFAULT NULL,
  `cod_ctto` varchar(8) DEFAULT NULL,
  `tipo_tit` varchar(1) DEFAULT NULL,
  `cod_tit` varchar(10) DEFAULT NULL,
  `cod_nac` int(10) DEFAULT NULL,
  `cod_rel` int(10) DEFAULT NULL,
  `cod_pro` int(10) DEFAULT NULL,
  `cod_eci` int(10) DEFAULT NULL,
  `cod_edo` int(10) DEFAULT NULL,
  `cod_ciu` int(10) DEFAULT NULL,
  `cod_ser` int(10) DEFAULT NULL,
  `cod_cem` int(10) DEFAULT NULL,
  `cod_res` int(10) DEFAULT NULL,
  `cau_def` varchar(255) DEFAULT NULL,
  `lug_def` varchar(255) DEFAULT NULL,
  `fec_def` datetime DEFAULT NULL,
  `fec_ser` datetime DEFAULT NULL,
  `tipo_doc` varchar(2) DEFAULT NULL,
  `numero` int(10) DEFAULT NULL,
  PRIMARY KEY (`ser_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T59 sub_articulos
CREATE TABLE IF NOT EXISTS `sub_articulos` (
  `cod_art` varchar(30) NOT NULL,
  `cod_det` varchar(30) NOT NULL,
  `cod_uni` int(10) DEFAULT NULL,
  `cantidad` double(15,5) DEFAULT NULL,
  `precio` double(15,5) DEFAULT NULL,
  PRIMARY KEY (`cod_art`,`cod_det`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T60 tipoart
CREATE TABLE IF NOT EXISTS `tipoart` (
  `codigo` varchar(5) NOT NULL,
  `descripcion` varchar(100) DEFAULT NULL,
  `cc_venta` varchar(50) NULL DEFAULT NULL,
  `cc_compra` varchar(50) NULL DEFAULT NULL,
  PRIMARY KEY (`codigo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T61 tipo_celula
CREATE TABLE IF NOT EXISTS `tipo_celula` (
  `tce_id` int(10) NOT NULL AUTO_INCREMENT,
  `tce_des` varchar(200) NOT NULL,
  PRIMARY KEY (`tce_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T62 tipo_centro_costo
CREATE TABLE IF NOT EXISTS `tipo_centro_costo` (
  `tcc_id` int(10) NOT NULL AUTO_INCREMENT,
  `descripcion` varchar(255) DEFAULT NULL,
  PRIMARY KEY (`tcc_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T63 tipo_doc
CREATE TABLE IF NOT EXISTS `tipo_doc` (
  `td_tipo` varchar(2) NOT NULL,
  `td_desc` varchar(50) DEFAULT NULL,
  `td_aplica` varchar(2) DEFAULT NULL,
  `td_venta` int(1) NOT NULL,
  `td_fiscal` int(1) NOT NULL,
  `td_nro_control` int(10) DEFAULT NULL,
  `td_inventario` int(1) NOT NULL,
  `td_cc_iva_v` varchar(50) DEFAULT NULL,
  `td_cc_iva_c` varchar(50) DEFAULT NULL,
  `td_nc` int(1) NOT NULL,
  `td_nd` int(1) NOT NULL,
  `td_automatico` int(1) NOT NULL,
  `td_tamano` int(10) DEFAULT NULL,
  `td_pago` int(1) NOT NULL,
  `td_ne` int(1) NOT NULL,
  PRIMARY KEY (`td_tipo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T64 tipo_doc_pers
CREATE TABLE IF NOT EXISTS `tipo_doc_pers` (
  `tipo_doc` varchar(2) NOT NULL,
  `tipo_mov` int(3) unsigned NOT NULL,
  `descripcion` varchar(255) NOT NULL,
  `sistema` int(1) NOT NULL,
  `juridico` int(1) NOT NULL,
  `pos_x` double(15,5) DEFAULT NULL,
  `pos_y` double(15,5) DEFAULT NULL,
  `longitud` int(10) DEFAULT NULL,
  `resaltada` int(1) NOT NULL,
  `separacion` float(15,5) NOT NULL DEFAULT '0.00',
  `tamano` int(2) NOT NULL DEFAULT '10',
  `fuente` varchar(50) NOT NULL DEFAULT 'Roman 12cpi',
  PRIMARY KEY (`tipo_doc`,`tipo_mov`,`descripcion`,`sistema`,`juridico`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T65 tipo_doc_nro
CREATE TABLE IF NOT EXISTS `tipo_doc_nro` (
  `td_nro` int(10) NOT NULL,
  `td_serie` varchar(2) NOT NULL DEFAULT '',
  `td_numero` int(10) NULL DEFAULT NULL,
  PRIMARY KEY (`td_nro`),
  KEY `td_serie` (`td_serie`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T66 tipo_servicio
CREATE TABLE IF NOT EXISTS `tipo_servicio` (
  `tse_id` int(10) NOT NULL,
  `tse_desc` varchar(255) NOT NULL,
  PRIMARY KEY (`tse_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T67 tipo_servicio
CREATE TABLE IF NOT EXISTS `tipo_servicio` (
  `tse_id` int(10) NOT NULL,
  `tse_desc` varchar(255) NOT NULL,
  PRIMARY KEY (`tse_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T68 trabajador
CREATE TABLE IF NOT EXISTS `trabajador` (
  `Id_trabajador` int(10) NOT NULL,
  `Cedula` varchar(10) DEFAULT NULL,
  `Nombre` varchar(50) DEFAULT NULL,
  `Apellido` varchar(50) DEFAULT NULL,
  `Direccion` varchar(255) DEFAULT NULL,
  `fecha_nac` datetime DEFAULT NULL,
  `Telefono_1` varchar(12) DEFAULT NULL,
  `Telefono_2` varchar(12) DEFAULT NULL,
  `edo_civil` varchar(10) DEFAULT NULL,
  `sexo` varchar(9) DEFAULT NULL,
  `fecha_ing` datetime DEFAULT NULL,
  `fecha_egr` datetime DEFAULT NULL,
  `cond_laboral` varchar(10) DEFAULT NULL,
  `sueldo` double(15,5) DEFAULT NULL,
  `venezolano` varchar(1) DEFAULT NULL,
  `tipotrabajador` int(10) DEFAULT NULL,
  `tipocargo` int(10) DEFAULT NULL,
  `observacion` varchar(255) DEFAULT NULL,
  `codigobarra` varchar(50) DEFAULT NULL,
  `fecha_vcto` datetime DEFAULT NULL,
  `tipoturno` int(10) DEFAULT NULL,
  `vendedor` int(1) NOT NULL,
  `instalador` int(1) NOT NULL,
  `cobrador` int(1) NOT NULL,
  `zurdo` int(1) NOT NULL,
  `chofer` int(1) NOT NULL DEFAULT '0',
  `rif` varchar(12) DEFAULT NULL,
  `tipo_cb` varchar(2) DEFAULT NULL,
  `nro_cb` varchar(20) DEFAULT NULL,
  `empleado` int(1) NOT NULL DEFAULT '0',
  `dpto` int(10) DEFAULT NULL,
  `foto` longblob NOT NULL,
  `islr` float(15,5) NOT NULL DEFAULT '0',
  `comision` double(15,5) NOT NULL DEFAULT '0',
  PRIMARY KEY (`Id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T69 trab_auditoria
CREATE TABLE IF NOT EXISTS `trab_auditoria` (
  `ta_id` int(10) NOT NULL AUTO_INCREMENT,
  `ta_usuario` varchar(50) DEFAULT NULL,
  `ta_maquina` varchar(15) DEFAULT NULL,
  `ta_accion` varchar(250) DEFAULT NULL,
  `ta_modulo` varchar(50) DEFAULT NULL,
  `ta_fecha` datetime DEFAULT NULL,
  `ta_hora` datetime DEFAULT NULL,
  PRIMARY KEY (`ta_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T70 trab_cargos
CREATE TABLE IF NOT EXISTS `trab_cargos` (
  `id_cargo` int(10) NOT NULL,
  `descripcion` varchar(100) DEFAULT NULL,
  PRIMARY KEY (`id_cargo`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T71 trab_datos_adicionales
CREATE TABLE IF NOT EXISTS `trab_datos_adicionales` (
  `Id_trabajador` int(10) NOT NULL,
  `id_adicional` varchar(20) NOT NULL,
  `descripcion` varchar(255) DEFAULT NULL,
  `tipo` int(10) DEFAULT NULL,
  `valor_1` double(15,5) DEFAULT NULL,
  `valor_2` varchar(255) DEFAULT NULL,
  `valor_3` int(1) NOT NULL,
  `valor_4` datetime DEFAULT NULL,
  PRIMARY KEY (`Id_trabajador`,`id_adicional`),
  KEY `id_adicional` (`id_adicional`),
  KEY `tdat` (`Id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T72 trab_retencion
CREATE TABLE IF NOT EXISTS `trab_retencion` (
  `id_trab` int(10) NOT NULL DEFAULT '0',
  `fecha` datetime NOT NULL DEFAULT '1900-01-01 00:00:00',
  `monto` double(15,5) DEFAULT NULL,
  `porc` double(15,5) DEFAULT NULL,
  `cod_fiscal` varchar(5) DEFAULT NULL,
  PRIMARY KEY (`id_trab`,`fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T73 trab_tipo_empleado
CREATE TABLE IF NOT EXISTS `trab_tipo_empleado` (
  `id_tipo_e` int(10) NOT NULL,
  `descripcion` varchar(100) DEFAULT NULL,
  `Variable` int(1) NOT NULL,
  PRIMARY KEY (`id_tipo_e`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T74 trab_turno
CREATE TABLE IF NOT EXISTS `trab_turno` (
  `id_turno` int(10) NOT NULL,
  `descripcion` varchar(10) DEFAULT NULL,
  `hora_Inicio` datetime DEFAULT NULL,
  `hora_fin` datetime DEFAULT NULL,
  `tipo_turno` int(10) DEFAULT NULL,
  `hora_se` int(10) DEFAULT NULL,
  PRIMARY KEY (`id_turno`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T75 trab_turno_renglon
CREATE TABLE IF NOT EXISTS `trab_turno_renglon` (
  `id_turno` int(10) NOT NULL,
  `id_dia` int(10) NOT NULL,
  `entrada1` datetime DEFAULT NULL,
  `salida1` datetime DEFAULT NULL,
  `entrada2` datetime DEFAULT NULL,
  `salida2` datetime DEFAULT NULL,
  PRIMARY KEY (`id_turno`,`id_dia`),
  KEY `id_dia` (`id_dia`),
  KEY `id_turno` (`id_turno`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T76 conversion
CREATE TABLE IF NOT EXISTS `conversion` (
  `cod_art` varchar(30) NOT NULL,
  `cod_uni` int(10) NOT NULL,
  `cod_adi` int(10) NOT NULL,
  `monto` float(10,5) NOT NULL,
  `operacion` varchar(10) NOT NULL,
  PRIMARY KEY (`cod_art`,`cod_uni`,`cod_adi`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T77 vendedores
CREATE TABLE IF NOT EXISTS `vendedores` (
  `tipo` varchar(1) NOT NULL,
  `codigo` varchar(10) NOT NULL,
  `nombre` varchar(150) DEFAULT NULL,
  `sexo` varchar(10) DEFAULT NULL,
  `edoCivil` varchar(10) DEFAULT NULL,
  `tel1` varchar(12) DEFAULT NULL,
  `direccion` varchar(250) DEFAULT NULL,
  `id_login` varchar(50) DEFAULT NULL,
  `id_password` varchar(50) DEFAULT NULL,
  `id_clave` varchar(50) DEFAULT NULL,
  `activo` int(1) NOT NULL,
  `alerta_inv` int(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (`tipo`,`codigo`),
  KEY `id_login` (`id_login`),
  KEY `id_password` (`id_password`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T78 ubicacion
CREATE TABLE `ubicacion` (
  `id_ubicacion` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `pasillo` varchar(10) NOT NULL,
  `estante` varchar(10) NOT NULL,
  `repisa` varchar(20) NOT NULL,
  `descripcion` varchar(200) NOT NULL,
  `venta` int(1) NOT NULL,
  `compra` int(1) NOT NULL,
  `id_almacen` int(10) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T79 unidad
CREATE TABLE IF NOT EXISTS `unidad` (
  `uni_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `uni_des` varchar(200) NOT NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T80 dpto
CREATE TABLE `dpto` (
  `dpt_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `dpt_des` varchar(200) NOT NULL,
  INDEX (`dpt_des`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T81 trab_tipo_nomina
CREATE TABLE IF NOT EXISTS `trab_tipo_nomina` (
  `id_tipo_nomina` int(10) NOT NULL,
  `descripcion` varchar(100) DEFAULT NULL,
  `periodicidad` varchar(10) DEFAULT NULL,
  `dias` int(10) DEFAULT NULL,
  `prestamo` int(1) NOT NULL,
  `vacacion` int(1) NOT NULL,
  `utilidad` int(1) NOT NULL DEFAULT '0',
  `especial` int(1) NOT NULL DEFAULT '0',
  `prestacion` int(1) NOT NULL DEFAULT '0',
  `tickets` int(1) NOT NULL DEFAULT '0',
  `periodica` int(1) NOT NULL DEFAULT '-1',
  PRIMARY KEY (`id_tipo_nomina`),
  KEY `ttni_prestacion` (`prestacion`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T82 trab_conceptos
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
  PRIMARY KEY (`Id_tipo_nomina`,`id_concepto`),
  UNIQUE INDEX `id_concepto_nomina` (`id_concepto_nomina`),
  INDEX `id_concepto` (`id_concepto`),
  INDEX `trab_conceptosid_tipo_nomina` (`Id_tipo_nomina`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T83 trab_vacaciones
CREATE TABLE `trab_vacaciones` (
  `tv_id_trabajador` int(10) NOT NULL,
  `tv_fecha_inicio` datetime NOT NULL,
  `tv_fecha_fin` datetime NULL,
  `tv_fecha_regreso` datetime NULL,
  `tv_periodo` varchar(9) NULL,
  `tv_fecha_regreso_col` datetime NULL,
  `tv_sueldo` float(10,5) NOT NULL DEFAULT '0',
  PRIMARY KEY (`tv_id_trabajador`,`tv_fecha_inicio`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T84 trab_constantes
CREATE TABLE `trab_constantes` (
  `Id_constante` varchar(10) NOT NULL,
  `descripcion` varchar(50) NULL,
  `tipo` int(10) NULL,
  `valor_1` double(15,5) NULL,
  `valor_2` varchar(255) NULL,
  `valor_3` int(1) NOT NULL,
  `valor_4` datetime NULL,
  PRIMARY KEY (`Id_constante`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T85 trab_personalizado
CREATE TABLE `trab_personalizado` (
  `Id_trabajador` int(10) NOT NULL,
  `Cedula` varchar(10) NULL,
  `Nombre` varchar(50) NULL,
  `Apellido` varchar(50) NULL,
  `Direccion` varchar(255) NULL,
  `fecha_nac` datetime NULL,
  `Telefono_1` varchar(12) NULL,
  `Telefono_2` varchar(12) NULL,
  `edo_civil` varchar(10) NULL,
  `sexo` varchar(9) NULL,
  `fecha_ing` datetime NULL,
  `fecha_egr` datetime NULL,
  `cond_laboral` varchar(10) NULL,
  `sueldo` double(15,5) NULL,
  `Venezolano` varchar(1) NULL,
  `tipotrabajador` int(10) NULL,
  `tipocargo` int(10) NULL,
  `observacion` varchar(255) NULL,
  `codigobarra` varchar(50) NULL,
  `fecha_vcto` datetime NULL,
  `tipoturno` int(10) NULL,
  `vendedor` int(1) NOT NULL,
  `cobrador` int(1) NOT NULL,
  `instalador` int(1) NOT NULL,
  `tipo_cb` varchar(2) NULL,
  `nro_cb` varchar(30) NULL,
  `vacacion` int(1) NOT NULL,
  `prestamo` int(1) NOT NULL,
  PRIMARY KEY (`Id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T86 trab_proceso_calendario
CREATE TABLE `trab_proceso_calendario` (
  `id_proceso` int(10) NOT NULL,
  `fecha_desde` datetime NOT NULL,
  `fecha_hasta` datetime NULL,
  `procesado` int(1) NOT NULL,
  `periodo` int(10) NULL,
  `anio` int(10) NULL,
  `ult_nomina` int(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_proceso`,`fecha_desde`),
  INDEX `id_proceso` (`id_proceso`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T87 Trab_Nomina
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
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T88 Trab_pre_nomina
CREATE TABLE `Trab_pre_nomina` (
  `Id_pre_nomina` int(10) NOT NULL AUTO_INCREMENT,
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
  PRIMARY KEY (`Id_pre_nomina`),
  INDEX `id_concepto` (`id_concepto`),
  INDEX `id_nomina` (`id_nomina`),
  INDEX `id_proceso` (`id_proceso`),
  INDEX `id_trabajador` (`id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T89 trab_dias_trabajados
CREATE TABLE `trab_dias_trabajados` (
  `id_trabajador` int(10) NOT NULL,
  `fecha` datetime NOT NULL,
  `id_turno_a` int(10) NULL,
  `id_turno` int(10) NULL,
  `hora_inicio_m` datetime NULL,
  `hora_fin_m` datetime NULL,
  `hora_inicio_t` datetime NULL,
  `hora_fin_t` datetime NULL,
  `th` double(15,5) NULL,
  `ed` double(15,5) NULL,
  `en` double(15,5) NULL,
  `bn` int(10) NULL,
  `em` int(10) NULL,
  `hf` int(10) NULL,
  `reposo` int(1) NOT NULL,
  `inasistente` int(1) NOT NULL,
  `ht` int(10) NULL,
  `ted` int(10) NULL,
  `tbn` int(10) NULL,
  `tbm` int(10) NULL,
  `tem` int(10) NULL,
  `ten` int(10) NULL,
  `thf` int(10) NULL,
  `domingo` int(1) NOT NULL,
  `feriado` int(1) NOT NULL,
  `descanso` int(1) NOT NULL,
  `ttv` varchar(3) NULL,
  PRIMARY KEY (`id_trabajador`,`fecha`),
  INDEX `id_trabajador` (`id_trabajador`),
  INDEX `id_turno` (`id_turno`),
  INDEX `id_turno_a` (`id_turno_a`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T90 trab_asistencia
CREATE TABLE `trab_asistencia` (
  `fecha` datetime NOT NULL,
  `id_trabajador` int(10) NOT NULL,
  `hora1` datetime NULL,
  `hora2` datetime NULL,
  `hora3` datetime NULL,
  `hora4` datetime NULL,
  `reposo` int(1) NOT NULL,
  `inasistencia` int(1) NOT NULL,
  `thbd` datetime NULL,
  `thbn` datetime NULL,
  `thf` datetime NULL,
  `fecha_corte` datetime NULL,
  `procesada` int(1) NOT NULL,
  `observacion` varchar(250) NULL,
  PRIMARY KEY (`fecha`,`id_trabajador`),
  INDEX `id_trabajador` (`id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T91 trab_intereses
CREATE TABLE `trab_intereses` (
  `ti_id_trabajador` int(10) NOT NULL,
  `ti_periodo` int(10) NOT NULL,
  `ti_anio` int(10) NOT NULL,
  `ti_monto` double(15,5) NULL,
  `ti_dias` int(10) NULL,
  `ti_prestaciones` double(15,5) NULL,
  `ti_prestamo` double(15,5) NULL,
  `ti_abono` double(15,5) NULL,
  `ti_int_mensual` double(15,5) NULL,
  `ti_acum_prestaciones` double(15,5) NULL,
  PRIMARY KEY (`ti_id_trabajador`,`ti_periodo`,`ti_anio`),
  INDEX `id_trabajador` (`ti_id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T92 trab_dias_falto
CREATE TABLE `trab_dias_falto` (
  `id_trabajador` int(10) NOT NULL,
  `Fecha` datetime NOT NULL,
  `Reposo` int(1) NOT NULL,
  `Observacion` varchar(250) NULL,
  `fecha_corte` datetime NULL,
  PRIMARY KEY (`id_trabajador`,`Fecha`),
  INDEX `id_trabajador` (`id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T93 trab_dia_feriado
CREATE TABLE `trab_dia_feriado` (
  `dia_feriado` datetime NOT NULL,
  PRIMARY KEY (`dia_feriado`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T94 trab_dscto_prestamo
CREATE TABLE `trab_dscto_prestamo` (
  `Id_trabajador` int(10) NOT NULL,
  `id_concepto` varchar(255) NOT NULL,
  `fecha_dscto` datetime NOT NULL,
  `id_proceso` int(10) NOT NULL,
  `monto` double(15,5) NULL,
  `procesado` int(1) NOT NULL,
  PRIMARY KEY (`Id_trabajador`,`id_concepto`,`fecha_dscto`,`id_proceso`),
  INDEX `id_concepto` (`id_concepto`),
  INDEX `id_proceso` (`id_proceso`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T95 trab_observacion
CREATE TABLE `trab_observacion` (
  `Id_obser` int(10) NOT NULL AUTO_INCREMENT,
  `id_trabajador` int(10) NULL,
  `fecha` datetime NULL,
  `observacion` varchar(255) NULL,
  PRIMARY KEY (`Id_obser`),
  INDEX `id_trabajador` (`id_trabajador`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T96 Trab_resultados
CREATE TABLE `Trab_resultados` (
  `resultados` double(15,5) NOT NULL,
  PRIMARY KEY (`resultados`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T97 trab_tasa_interes
CREATE TABLE `trab_tasa_interes` (
  `tasa_periodo` int(10) NOT NULL,
  `tasa_mes` int(10) NOT NULL,
  `tasa_porc` double(15,5) NULL,
  `tasa_utilidad` double(15,5) NULL,
  PRIMARY KEY (`tasa_periodo`,`tasa_mes`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T98 trab_HE
CREATE TABLE `trab_HE` (
  `hora_extra_d_desde` datetime NULL,
  `hora_extra_d_hasta` datetime NULL,
  `hora_extra_n_desde` datetime NULL,
  `hora_extra_n_hasta` datetime NULL,
  `hora_extra_SD` int(10) NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T99 trab_valor_manual
CREATE TABLE `trab_valor_manual` (
  `Id_trabajador` int(10) NOT NULL,
  `id_concepto` varchar(20) NOT NULL,
  `id_tipo_nomina` int(10) NOT NULL,
  `descripcion` varchar(150) NULL,
  `valor` float(15,5) NULL,
  `id_concepto_nomina` int(10) NULL,
  `v_ant` float(15,5) NOT NULL DEFAULT '0',
  PRIMARY KEY (`Id_trabajador`,`id_concepto`,`id_tipo_nomina`),
  INDEX `id_concepto` (`id_concepto`),
  INDEX `id_concepto_nomina` (`id_concepto_nomina`),
  INDEX `id_tipo_nomins` (`id_tipo_nomina`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T100 trab_variables
CREATE TABLE `trab_variables` (
  `Id_variable` varchar(20) NOT NULL,
  `Descripcion` varchar(100) NULL,
  PRIMARY KEY (`Id_variable`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T101 trab_variables_formulas
CREATE TABLE `trab_variables_formulas` (
  `Id_concepto` varchar(20) NOT NULL,
  `id_variable` varchar(20) NOT NULL,
  `proceso` varchar(1) NULL,
  `valor` double(15,5) NULL,
  PRIMARY KEY (`Id_concepto`,`id_variable`),
  INDEX `id_variable` (`id_variable`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T102 trab_variables_sistema
CREATE TABLE `trab_variables_sistema` (
  `Id_variable` varchar(20) NOT NULL,
  `Descripcion` varchar(100) NULL,
  PRIMARY KEY (`Id_variable`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T103 trab_the
CREATE TABLE `trab_the` (
  `id_trabajador` int(10) NOT NULL,
  `fecha_hora` date NOT NULL,
  `turno` int(1) NOT NULL,
  `fecha_nomina` date NOT NULL,
  `total_hora` double(15,5) NOT NULL,
  `nota` varchar(255) NOT NULL,
  PRIMARY KEY (`id_trabajador`,`fecha_hora`,`turno`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T104 estado
CREATE TABLE IF NOT EXISTS `estado` (
  `est_id` int(10) NOT NULL AUTO_INCREMENT,
  `est_des` varchar(255) NOT NULL,
  PRIMARY KEY (`est_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T105 ciudad
CREATE TABLE IF NOT EXISTS `ciudad` (
  `ciu_id` int(10) NOT NULL AUTO_INCREMENT,
  `ciu_des` varchar(255) NOT NULL,
  `ciu_edo` int(10) NOT NULL,
  PRIMARY KEY (`ciu_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T106 zonas
CREATE TABLE IF NOT EXISTS `zonas` (
  `zon_id` int(10) NOT NULL AUTO_INCREMENT,
  `zon_cod` varchar(255) NOT NULL,
  `zon_des` varchar(255) NOT NULL,
  `zon_ciu` int(10) NOT NULL,
  PRIMARY KEY (`zon_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T107 notas
Create Table notas (
  `not_id` int(10) NOT NULL AUTO_INCREMENT,
  `not_des` varchar(255) NOT NULL,
  PRIMARY KEY (`not_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T108 ren_notas
Create Table ren_notas (
  `id_mov` int(10) NOT NULL AUTO_INCREMENT,
  `fecha` datetime NOT NULL,
  `observacion` varchar(255) NOT NULL,
  `id_nota` int(10) NOT NULL,
  `tipo_doc` varchar(2) NULL DEFAULT NULL,
  `numero` varchar(8) NULL DEFAULT NULL,
  `id_trab` int(10) NULL,
  PRIMARY KEY (`id_mov`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T109 adiccontrato
CREATE TABLE IF NOT EXISTS `adiccontrato` (
  `tipo_doc` varchar(2) NOT NULL,
  `numero` varchar(8) NOT NULL,
  `hasta` int(10) NOT NULL,
  `monto` double(15,5) NULL,
  PRIMARY KEY (`tipo_doc`,`numero`,`hasta`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T110 autcliente
CREATE TABLE IF NOT EXISTS `autcliente` (
  `tipo` varchar(1) NULL,
  `codcli` varchar(10) NULL,
  `codtit` varchar(2) NULL,
  `cedtit` varchar(10) NULL,
  `nomcli` varchar(150) NULL,
  `apecli` varchar(150) NULL,
  `fechanac` datetime NULL,
  `fechaing` datetime NULL,
  `codpar` int(10) NULL,
  `sexo` varchar(1) NULL,
  `status` varchar(10) NULL,
  `edad` int(10) NULL,
  `idaut` int(10) NOT NULL AUTO_INCREMENT,
  `adicional` tinyint(1) NOT NULL,
  PRIMARY KEY (`idaut`),
  UNIQUE INDEX `pk_acli` (`idaut`),
  INDEX `idaut` (`idaut`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T111 autcontrato
CREATE TABLE IF NOT EXISTS `autcontrato` (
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
  UNIQUE INDEX `pk_acon` (`idAut`),
  INDEX `idAut` (`idAut`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T112 bajcontrato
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
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T113 cementerio
CREATE TABLE IF NOT EXISTS `cementerio` (
  `cem_id` int(10) NOT NULL AUTO_INCREMENT,
  `cem_des` varchar(255) NULL,
  PRIMARY KEY (`cem_id`),
  INDEX `nac_id` (`cem_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T114 parcontrato
CREATE TABLE IF NOT EXISTS `parcontrato` (
  `cod_parcela` varchar(50) NOT NULL,
  `tipo_doc` varchar(2) NULL,
  `numero` varchar(8) NULL,
  `cod_modulo` varchar(10) NULL,
  `norte` varchar(50) NULL,
  `sur` varchar(50) NULL,
  `este` varchar(50) NULL,
  `oeste` varchar(50) NULL,
  `ubicacion` tinyint(3) unsigned NULL,
  PRIMARY KEY (`cod_parcela`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T115 parentesco
CREATE TABLE IF NOT EXISTS `parentesco` (
  `codpar` int(10) NOT NULL AUTO_INCREMENT,
  `despar` varchar(50) NULL,
  PRIMARY KEY (`codpar`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T116 plan_finan
CREATE TABLE IF NOT EXISTS `plan_finan` (
  `cod_plan` varchar(10) NOT NULL,
  `descripcion` varchar(100) NULL,
  `cod_art` varchar(30) NULL,
  `precio` double(15,5) NULL,
  `modalidad` double(15,5) NULL,
  `meses` int(10) NULL,
  `porc_inicial` double(15,5) NULL,
  `inicial` double(15,5) NULL,
  `abono` double(15,5) NULL,
  `porc_dcto` double(15,5) NULL,
  `dcto` double(15,5) NULL,
  `int_finan` double(15,5) NULL,
  `int_adm` double(15,5) NULL,
  `int_cob` double(15,5) NULL,
  `gas_cob` double(15,5) NULL,
  `inscripcion` varchar(255) NULL,
  PRIMARY KEY (`cod_plan`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T117 plan_finan_adic
CREATE TABLE IF NOT EXISTS `plan_finan_adic` (
  `cod_plan` varchar(10) NOT NULL,
  `hasta` int(10) NOT NULL,
  `monto` double(15,5) NULL,
  PRIMARY KEY (`cod_plan`,`hasta`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T118 plan_finan_asoc
CREATE TABLE IF NOT EXISTS `plan_finan_asoc` (
  `cod_plan` varchar(10) NOT NULL,
  `par_id` int(10) NOT NULL,
  `edad` int(10) NULL,
  PRIMARY KEY (`cod_plan`,`par_id`),
  INDEX `par_id` (`par_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T119 plan_finan_det
CREATE TABLE IF NOT EXISTS `plan_finan_det` (
  `plan_id` varchar(10) NOT NULL,
  `cod_art` varchar(30) NOT NULL,
  `des_art` varchar(255) NULL,
  `cantidad` double(15,5) NULL,
  `precio` double(15,5) NULL,
  `tipoiva` varchar(1) NULL,
  `iva` double(15,5) NULL,
  PRIMARY KEY (`plan_id`,`cod_art`),
  INDEX `plan_id` (`plan_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T120 religion
CREATE TABLE IF NOT EXISTS `religion` (
  `rel_id` int(10) NOT NULL AUTO_INCREMENT,
  `rel_des` varchar(255) NULL,
  PRIMARY KEY (`rel_id`),
  INDEX `nac_id` (`rel_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T121 responsable
CREATE TABLE IF NOT EXISTS `responsable` (
  `res_id` int(10) NOT NULL AUTO_INCREMENT,
  `res_des` varchar(255) NULL,
  PRIMARY KEY (`res_id`),
  INDEX `nac_id` (`res_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T122 servicio
CREATE TABLE IF NOT EXISTS `servicio` (
  `ser_id` int(10) NOT NULL AUTO_INCREMENT,
  `ser_des` varchar(255) NULL,
  PRIMARY KEY (`ser_id`),
  INDEX `nac_id` (`ser_id`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T123 doc_personalizado
CREATE TABLE `doc_personalizado` (
  `id_doc` int(10) NOT NULL AUTO_INCREMENT,
  `referencia` varchar(255) NOT NULL,
  `ruta` varchar(255) NOT NULL,
  `observacion` varchar(255) NOT NULL,
  `tipo_doc` int(2) NOT NULL,
  PRIMARY KEY (`id_doc`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T124 modcontrato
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
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T125 Destino
CREATE TABLE `Destino` (
  `des_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `des_des` varchar(100) NOT NULL,
  INDEX (`des_des`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T126 transporte
CREATE TABLE `transporte` (
  `tra_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `tra_des` varchar(100) NOT NULL,
  INDEX (`tra_des`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T127 enctarifa
CREATE TABLE `enctarifa` (
  `tar_id` int(10) NOT NULL,
  `tar_des` int(10) NOT NULL,
  `tar_tra` int(10) NOT NULL,
  `tar_por` float(10,2) NOT NULL,
  `tar_mon` float(10,2) NOT NULL,
  `tar_ina` int(1) NOT NULL DEFAULT '0',
  `tar_var` int(1) NOT NULL DEFAULT '0',
  PRIMARY KEY (`tar_id`),
  INDEX (`tar_des`,`tar_tra`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T128 rentarifa
CREATE TABLE `rentarifa` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `ren_des` float(10,2) NOT NULL,
  `ren_has` float(10,2) NOT NULL,
  `ren_por` float(10,2) NOT NULL,
  `ren_mon` float(10,2) NOT NULL,
  `ren_tar` int(10) NOT NULL,
  INDEX (`ren_por`,`ren_mon`,`ren_tar`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T129 deduccion
CREATE TABLE `deduccion` (
  `ded_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `ded_des` varchar(255) NOT NULL,
  INDEX (`ded_des`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T130 encruta
CREATE TABLE `encruta` (
  `rut_id` int(10) NOT NULL,
  `rut_fec` date NOT NULL,
  `rut_emp` int(10) NOT NULL,
  `rut_des` int(10) NOT NULL,
  `rut_tra` int(10) NOT NULL,
  `rut_can` float(10,2) NOT NULL,
  `rut_por` float(10,2) NOT NULL,
  `rut_mon` float(10,2) NOT NULL,
  `rut_pag` date NULL DEFAULT NULL,
  `rut_com` varchar(255) NOT NULL,
  `rut_nro` varchar(255) NOT NULL,
  `rut_veh` int(10) NOT NULL,
  PRIMARY KEY (`rut_id`),
  INDEX (`rut_emp`,`rut_des`,`rut_tra`,`rut_pag`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T131 renruta
CREATE TABLE `renruta` (
  `ren_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `ren_rut` int(10) NOT NULL,
  `ren_ded` int(10) NOT NULL,
  `ren_des` varchar(255) NOT NULL,
  `ren_mon` float(10,2) NOT NULL,
  INDEX (`ren_ded`,`ren_rut`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T132 vehiculo
CREATE TABLE IF NOT EXISTS `vehiculo` (
  `Veh_id` int(10) NOT NULL AUTO_INCREMENT,
  `veh_pla` varchar(20) NOT NULL,
  `veh_des` varchar(200) NOT NULL,
  PRIMARY KEY (`Veh_id`),
  KEY `veh_pla` (`veh_pla`)
) ENGINE=InnoDB;

-- T133 comision
CREATE TABLE `comision` (
  `com_tipo` int(1) NOT NULL,
  `com_ini` date NOT NULL,
  `com_fin` date NULL DEFAULT NULL,
  `com_con` float(10,2) NOT NULL DEFAULT '0',
  `com_est` float(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`com_tipo`,`com_ini`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T134 poliza
CREATE TABLE `poliza` (
  `tipo` varchar(1) NOT NULL,
  `codcli` int(8) NOT NULL,
  `codart` varchar(30) NOT NULL,
  `desart` varchar(200) NOT NULL,
  `poliza` int(10) NOT NULL,
  `fecha` date NOT NULL,
  `monto` float(10,2) NOT NULL,
  PRIMARY KEY (`tipo`,`codcli`,`codart`,`fecha`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

-- T135 clasificacion
CREATE TABLE `clasificacion` (
  `cla_id` int(10) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `cla_des` varchar(150) NOT NULL,
  `cla_cod` int(5) NOT NULL COMMENT '0=> Proveedor 1=>Clientes'
) ENGINE=InnoDB DEFAULT CHARSET=latin1;

