-- Default rows of a new company database, in the order they are inserted.
-- Each statement starts at its marker line (-- D<n> table) and ends with ';' at the end of a line.
-- D5: the password of the default user is bound as the only parameter (?), a salted hash.
-- D17: the shift times go into DATETIME columns, so they carry the date 1900-01-01 like
--      hora_Inicio of trab_turno; a bare '07:00:00' would be read by the server as the year 2007.

-- D1 tipoart
INSERT INTO `tipoart` (`codigo`,`descripcion`) VALUES
  ('001','GENERAL');

-- D2 cy_correlativos
INSERT INTO `cy_correlativos` (`codart`,`codpro`,`numcompra`,`numventa`,`tipoart`,`numcontrol`,`codigo`,`internet`,`compegr`,`corefec`,`cornroc`,`cornroi`,`art_aut`) VALUES
  ('0000000','0000000','0000000','0000000','001','0000000',0,NULL,'0000000','0000000',0,0,-1);

-- D3 empresa
INSERT INTO `empresa` (`rif`,`nit`,`razonsocial`,`tel1`,`tel2`,`tel3`,`dirfiscal`,`cc_cxc`,`cc_cxp`,`cc_resul`,`ciudad`,`nro_maquina`,`cod_pro_dscto`,`val_inv`,`servicio`,`mask_control`,`mask_factura`,`cc_deficit`,`logo`,`cc_tc`,`cc_td`,`cc_islr`) VALUES
  ('J000000000','','','','','','','','','','','','',0,0,'','','','','','','');

-- D4 iva
INSERT INTO `iva` (`Id`,`Tipoiva`,`fechad`,`fechah`,`valor`) VALUES
  (1,'A','2009-03-14 00:00:00',NULL,12.00000);

-- D5 vendedores
INSERT INTO `vendedores` (`tipo`,`codigo`,`nombre`,`sexo`,`edoCivil`,`tel1`,`direccion`,`id_login`,`id_password`,`activo`) VALUES
  ('V','000000000','CONTABLE','Masculino','Soltero','000000000','Valencia','CONTABLE',?,'-1');

-- D6 tipo_doc
INSERT INTO `tipo_doc` (`td_tipo`,`td_desc`,`td_aplica`,`td_venta`,`td_fiscal`,`td_nro_control`,`td_inventario`,`td_cc_iva_v`,`td_cc_iva_c`,`td_nc`,`td_nd`,`td_automatico`,`td_tamano`,`td_pago`,`td_ne`) VALUES
  ('OC','Orden de Compra','',0,0,0,0,'','',0,0,0,0,0,0),
  ('NR','Nota de Recepción','',0,0,0,-1,'','',0,0,-1,0,0,-1),
  ('FC','Factura de Compra','',0,-1,0,0,'','',0,0,0,0,-1,0),
  ('DC','Nota de Crédito','FC',0,-1,0,-1,'','',-1,0,-1,0,-1,0),
  ('DD','Nota de Débito','FC',0,-1,0,-1,'','',0,-1,-1,0,-1,0),
  ('PS','Presupuesto de Venta','',-1,0,0,0,'','',0,0,-1,0,0,0),
  ('NE','Nota de Entrega','',-1,0,0,-1,'','',0,0,0,0,0,-1),
  ('FV','Factura de Venta','',-1,-1,0,0,'','',0,0,-1,0,-1,0),
  ('NC','Nota de Crédito','FV',-1,-1,0,-1,'','',-1,0,-1,0,-1,0),
  ('ND','Nota de Débito','FV',-1,-1,0,-1,'','',0,-1,-1,0,-1,0);

-- D7 dpto
INSERT INTO `dpto` (`dpt_id`,`dpt_des`) VALUES
  (5,'ADMINISTRACIÓN'),
  (7,'ATENCIÓN AL CLIENTE'),
  (8,'COBRANZA'),
  (1,'COMPRAS'),
  (4,'CONTABILIDAD'),
  (6,'INFORMATICA'),
  (3,'TALENTO HUMANO'),
  (2,'VENTAS');

-- D8 proceso
INSERT INTO `proceso` (`pro_id`,`pro_desc`) VALUES
  (1,'Maestros'),
  (2,'Nómina'),
  (3,'Contabilidad'),
  (4,'Movimientos'),
  (5,'Compras'),
  (6,'Ventas'),
  (7,'Inventario'),
  (8,'Configuración'),
  (9,'Transporte');

-- D9 pro_usuario
INSERT INTO `pro_usuario` (`id_pro`,`tipo`,`codigo`) VALUES
  (1,'V','000000000'),
  (2,'V','000000000'),
  (3,'V','000000000'),
  (4,'V','000000000'),
  (5,'V','000000000'),
  (6,'V','000000000'),
  (7,'V','000000000'),
  (8,'V','000000000'),
  (9,'V','000000000');

-- D10 trab_cargos
INSERT INTO `trab_cargos` (`id_cargo`,`descripcion`) VALUES
  (1,'Contador'),
  (2,'Vendedor'),
  (3,'Cobrador'),
  (4,'Instalador'),
  (5,'Administrador'),
  (6,'Directivo');

-- D11 trab_tipo_empleado
INSERT INTO `trab_tipo_empleado` (`id_tipo_e`,`descripcion`,`variable`) VALUES
  (1,'EMPLEADOS',0),
  (2,'OPERATIVO',0),
  (3,'DIRECTIVOS',0),
  (4,'GERENCIA',0),
  (5,'VENDEDORES',0);

-- D12 Trab_tipo_nomina
INSERT INTO `Trab_tipo_nomina` (`id_tipo_nomina`,`descripcion`,`periodicidad`,`dias`,`prestamo`,`vacacion`) VALUES
  (1,'EMPLEADOS','Quincenal',15,0,0),
  (2,'OPERATIVA','Semanal',7,0,0),
  (3,'VACACIONES','Quincenal',15,0,-1),
  (4,'PRÉSTAMOS','Mensual',30,-1,0),
  (5,'DIRECTIVOS','Quincenal',15,0,0),
  (6,'UTILIDADES','Quincenal',15,0,0);

-- D13 trab_conceptos
INSERT INTO `trab_conceptos` (`Id_tipo_nomina`,`id_concepto`,`descripcion`,`tipo_concepto`,`tipo_movimiento`,`valor_manual`,`sueldo_integral`,`recibo`,`formula`,`prioridad`,`prestamo`,`prestaciones`,`vacaciones`,`id_concepto_nomina`,`aportes`,`cc_pasivo`,`cc_gasto`,`nro_asi`,`anticipo`) VALUES
  (1,'PNE_DNL','DIAS NO LABORADOS','Asignación','Cantidad',-1,0,0,NULL,1,0,0,0,1,0,'','',NULL,0),
  (1,'PNE_TDL','DIAS LABORADOS','Asignación','Cantidad',0,0,-1,'TDIASTRAB-PNE_DNL',2,0,0,0,2,0,'','',NULL,0),
  (1,'PNE_TSI','SUELDO QUINCENAL','Asignación','Total',0,-1,-1,'PNE_TDL*TSUELDODIA',3,0,0,0,3,0,'','',NULL,0),
  (1,'PNE_TBP','BONO DE PRODUCCIÓN','Asignación','Total',-1,-1,-1,NULL,4,0,0,0,4,0,'','',NULL,0),
  (1,'PNE_CHD','CANTIDAD HORAS EXTRAS DIURNAS','Asignación','Cantidad',-1,0,-1,NULL,5,0,0,0,5,0,'','',NULL,0),
  (1,'PNE_THD','HORAS EXTRAS DIURNAS','Asignación','Total',0,-1,-1,'((TSUELDOMES/30/8)+(TSUELDOMES/30/8)*50/100)*PNE_CHD',6,0,0,0,6,0,'','',NULL,0),
  (1,'PNE_CHN','CANTIDAD HORAS EXTRAS NOCTURNAS','Asignación','Cantidad',-1,0,-1,NULL,7,0,0,0,7,0,'','',NULL,0),
  (1,'PNE_THN','HORAS EXTRAS NOCTURNAS','Asignación','Total',0,-1,-1,'((TSUELDOMES/30/7)+(TSUELDOMES/30/7)*95/100)*PNE_CHN',8,0,0,0,8,0,'','',NULL,0),
  (1,'PNE_CDF','CANTIDAD DE DíAS FERIADOS','Asignación','Cantidad',-1,0,-1,NULL,9,0,0,0,9,0,'','',NULL,0),
  (1,'PNE_TDF','DIAS FERIADOS','Asignación','Total',0,-1,-1,'(TSUELDOMES/30+TSUELDOMES/30*50/100)*PNE_CDF',10,0,0,0,10,0,'','',NULL,0),
  (1,'PNE_TRA','RETROACTIVO','Asignación','Total',-1,-1,-1,NULL,11,0,0,0,11,0,'','',NULL,0),
  (1,'PNE_TOA','OTRAS ASIGNACIONES','Asignación','Cantidad',-1,0,-1,NULL,12,0,0,0,12,0,'','',NULL,0),
  (1,'PNE_LSS','CANTIDAD LUNES SSO','Deducción','Cantidad',0,0,-1,'sLunesPeriodo',13,0,0,0,13,0,'','',NULL,0),
  (1,'PNE_TSS','SEGURO SOCIAL OBLIGATORIO','Deducción','Total',0,0,-1,'IF(TSUELDOMES>3996;(((3996)*12/52)*SLUNESPERIODO)*4/100;(((TSUELDOMES)*12/52)*sLUNESPeriodo)*4/100)',14,0,0,0,14,0,'','',NULL,0),
  (1,'PNE_CPF','CANTIDAD LUNES SPF','Deducción','Cantidad',0,0,-1,'sLunesPeriodo',15,0,0,0,15,0,'','',NULL,0),
  (1,'PNE_TPF','SEGURO PARO FORZOSO','Deducción','Total',0,0,-1,'IF(TSUELDOMES>3996;(((3996)*12/52)*sLUNESPeriodo)*0.5/100;(((TSUELDOMES)*12/52)*sLUNESPeriodo)*0.5/100)',16,0,0,0,16,0,'','',NULL,0),
  (1,'PNE_FAO','FAOV','Deducción','Total',0,0,-1,'if(TSUELDOINT>4000;4000/100;TSUELDOINT/100)',17,0,0,0,17,0,'','',NULL,0),
  (1,'PNE_CDI','CANTIDAD DE INASISTENCIA','Deducción','Cantidad',-1,0,0,NULL,18,0,0,0,18,0,'','',NULL,0),
  (1,'PNE_TDI','TOTAL INASISTENCIA','Deducción','Total',0,0,-1,'PNE_CDI*TSUELDODIA',19,0,0,0,19,0,'','',NULL,0),
  (1,'PNE_TAP','ABONO A PRESTAMO','Deducción','Total',-1,0,-1,NULL,20,-1,0,0,20,0,'','',NULL,0),
  (1,'PNE_TOD','OTRAS DEDUCCIONES','Deducción','Total',-1,0,-1,NULL,21,0,0,0,21,0,'','',NULL,0),
  (1,'PNE_ASS','APORTE SEGURO SOCIAL OBLIGATORIO','Deducción','Total',0,0,0,'(TSUELDOMES*12/52*9/100)*sLunesPeriodo',22,0,0,0,22,-1,'','',NULL,0),
  (1,'PNE_APF','APORTE SEGURO PARO FORZOSO','Deducción','Total',0,0,0,'(TSUELDOMES*12/52*2/100)*sLunesPeriodo',23,0,0,0,23,-1,'','',NULL,0),
  (1,'PNE_AFO','APORTE FAOV','Deducción','Total',0,0,0,'(TSUELDOINT*2/100)',24,0,0,0,24,-1,'','',NULL,0),
  (2,'PNO_DNL','DIAS NO LABORADOS','Asignación','Cantidad',-1,0,0,NULL,1,0,0,0,25,0,'','',NULL,0),
  (2,'PNO_TDL','DIAS LABORADOS','Asignación','Cantidad',0,0,-1,'TDIASTRAB-PNO_DNL',2,0,0,0,26,0,'','',NULL,0),
  (2,'PNO_TSI','SUELDO SEMANAL','Asignación','Total',0,-1,-1,'PNO_TDL*TSUELDODIA',3,0,0,0,27,0,'','',NULL,0),
  (2,'PNO_TBP','BONO DE PRODUCCIÓN','Asignación','Total',-1,-1,-1,NULL,4,0,0,0,28,0,'','',NULL,0),
  (2,'PNO_CHD','CANTIDAD HORAS EXTRAS DIURNAS','Asignación','Cantidad',-1,0,-1,NULL,5,0,0,0,29,0,'','',NULL,0),
  (2,'PNO_THD','HORAS EXTRAS DIURNAS','Asignación','Total',0,-1,-1,'((TSUELDOMES/30/8)+(TSUELDOMES/30/8)*50/100)*PNO_CHD',6,0,0,0,30,0,'','',NULL,0),
  (2,'PNO_CHN','CANTIDAD HORAS EXTRAS NOCTURNAS','Asignación','Cantidad',-1,0,-1,NULL,7,0,0,0,31,0,'','',NULL,0),
  (2,'PNO_THN','HORAS EXTRAS NOCTURNAS','Asignación','Total',0,-1,-1,'((TSUELDOMES/30/7)+(TSUELDOMES/30/7)*95/100)*PNO_CHN',8,0,0,0,32,0,'','',NULL,0),
  (2,'PNO_CDF','CANTIDAD DE DÍAS FERIADOS','Asignación','Cantidad',-1,0,-1,NULL,9,0,0,0,33,0,'','',NULL,0),
  (2,'PNO_TDF','DIAS FERIADOS','Asignación','Total',0,-1,-1,'(TSUELDOMES/30+TSUELDOMES/30*50/100)*PNO_CDF',10,0,0,0,34,0,'','',NULL,0),
  (2,'PNO_TRA','RETROACTIVO','Asignación','Total',-1,-1,-1,NULL,11,0,0,0,35,0,'','',NULL,0),
  (2,'PNO_TOA','OTRAS ASIGNACIONES','Asignación','Cantidad',-1,0,-1,NULL,12,0,0,0,36,0,'','',NULL,0),
  (2,'PNO_LSS','CANTIDAD LUNES SSO','Deducción','Cantidad',0,0,-1,'sLunesPeriodo',13,0,0,0,37,0,'','',NULL,0),
  (2,'PNO_TSS','SEGURO SOCIAL OBLIGATORIO','Deducción','Total',0,0,-1,'IF(TSUELDOMES>3996;(((3996)*12/52)*SLUNESPERIODO)*4/100;(((TSUELDOMES)*12/52)*sLUNESPeriodo)*4/100)',14,0,0,0,38,0,'','',NULL,0),
  (2,'PNO_CPF','CANTIDAD LUNES SPF','Deducción','Cantidad',0,0,-1,'sLunesPeriodo',15,0,0,0,39,0,'','',NULL,0),
  (2,'PNO_TPF','SEGURO PARO FORZOSO','Deducción','Total',0,0,-1,'IF(TSUELDOMES>3996;(((3996)*12/52)*sLUNESPeriodo)*0.5/100;(((TSUELDOMES)*12/52)*sLUNESPeriodo)*0.5/100)',16,0,0,0,40,0,'','',NULL,0),
  (2,'PNO_FAO','FAOV','Deducción','Total',0,0,-1,'if(TSUELDOINT>4000;4000/100;TSUELDOINT/100)',17,0,0,0,41,0,'','',NULL,0),
  (2,'PNO_CDI','CANTIDAD DE INASISTENCIA','Deducción','Cantidad',-1,0,0,NULL,18,0,0,0,42,0,'','',NULL,0),
  (2,'PNO_TDI','TOTAL INASISTENCIA','Deducción','Total',0,0,-1,'PNO_CDI*TSUELDODIA',19,0,0,0,43,0,'','',NULL,0),
  (2,'PNO_TAP','ABONO A PRESTAMO','Deducción','Total',-1,0,-1,NULL,20,-1,0,0,44,0,'','',NULL,0),
  (2,'PNO_TOD','OTRAS DEDUCCIONES','Deducción','Total',-1,0,-1,NULL,21,0,0,0,45,0,'','',NULL,0),
  (2,'PNO_ASS','APORTE SEGURO SOCIAL OBLIGATORIO','Deducción','Total',0,0,0,'(TSUELDOMES*12/52*9/100)*sLunesPeriodo',22,0,0,0,46,-1,'','',NULL,0),
  (2,'PNO_APF','APORTE SEGURO PARO FORZOSO','Deducción','Total',0,0,0,'(TSUELDOMES*12/52*2/100)*sLunesPeriodo',23,0,0,0,47,-1,'','',NULL,0),
  (2,'PNO_AFO','APORTE FAOV','Deducción','Total',0,0,0,'(TSUELDOINT*2/100)',24,0,0,0,48,-1,'','',NULL,0),
  (5,'PND_DNL','DIAS NO LABORADOS','Asignación','Cantidad',-1,0,0,NULL,1,0,0,0,49,0,'','',NULL,0),
  (5,'PND_TDL','DIAS LABORADOS','Asignación','Cantidad',0,0,-1,'TDIASTRAB-PND_DNL',2,0,0,0,50,0,'','',NULL,0),
  (5,'PND_TSI','SUELDO QUINCENAL','Asignación','Total',0,-1,-1,'PND_TDL*TSUELDODIA',3,0,0,0,51,0,'','',NULL,0),
  (5,'PND_TBP','BONO DE PRODUCCIÓN','Asignación','Total',-1,-1,-1,NULL,4,0,0,0,52,0,'','',NULL,0),
  (5,'PND_CHD','CANTIDAD HORAS EXTRAS DIURNAS','Asignación','Cantidad',-1,0,-1,NULL,5,0,0,0,53,0,'','',NULL,0),
  (5,'PND_THD','HORAS EXTRAS DIURNAS','Asignación','Total',0,-1,-1,'((TSUELDOMES/30/8)+(TSUELDOMES/30/8)*50/100)*PND_CHD',6,0,0,0,54,0,'','',NULL,0),
  (5,'PND_CHN','CANTIDAD HORAS EXTRAS NOCTURNAS','Asignación','Cantidad',-1,0,-1,NULL,7,0,0,0,55,0,'','',NULL,0),
  (5,'PND_THN','HORAS EXTRAS NOCTURNAS','Asignación','Total',0,-1,-1,'((TSUELDOMES/30/7)+(TSUELDOMES/30/7)*95/100)*PND_CHN',8,0,0,0,56,0,'','',NULL,0),
  (5,'PND_CDF','CANTIDAD DE DÍAS FERIADOS','Asignación','Cantidad',-1,0,-1,NULL,9,0,0,0,57,0,'','',NULL,0),
  (5,'PND_TDF','DIAS FERIADOS','Asignación','Total',0,-1,-1,'(TSUELDOMES/30+TSUELDOMES/30*50/100)*PND_CDF',10,0,0,0,58,0,'','',NULL,0),
  (5,'PND_TRA','RETROACTIVO','Asignación','Total',-1,-1,-1,NULL,11,0,0,0,59,0,'','',NULL,0),
  (5,'PND_TOA','OTRAS ASIGNACIONES','Asignación','Cantidad',-1,0,-1,NULL,12,0,0,0,60,0,'','',NULL,0),
  (5,'PND_LSS','CANTIDAD LUNES SSO','Deducción','Cantidad',0,0,-1,'sLunesPeriodo',13,0,0,0,61,0,'','',NULL,0),
  (5,'PND_TSS','SEGURO SOCIAL OBLIGATORIO','Deducción','Total',0,0,-1,'IF(TSUELDOMES>3996;(((3996)*12/52)*SLUNESPERIODO)*4/100;(((TSUELDOMES)*12/52)*sLUNESPeriodo)*4/100)',14,0,0,0,62,0,'','',NULL,0),
  (5,'PND_CPF','CANTIDAD LUNES SPF','Deducción','Cantidad',0,0,-1,'sLunesPeriodo',15,0,0,0,63,0,'','',NULL,0),
  (5,'PND_TPF','SEGURO PARO FORZOSO','Deducción','Total',0,0,-1,'IF(TSUELDOMES>3996;(((3996)*12/52)*sLUNESPeriodo)*0.5/100;(((TSUELDOMES)*12/52)*sLUNESPeriodo)*0.5/100)',16,0,0,0,64,0,'','',NULL,0),
  (5,'PND_FAO','FAOV','Deducción','Total',0,0,-1,'if(TSUELDOINT>4000;4000/100;TSUELDOINT/100)',17,0,0,0,65,0,'','',NULL,0),
  (5,'PND_CDI','CANTIDAD DE INASISTENCIA','Deducción','Cantidad',-1,0,0,NULL,18,0,0,0,66,0,'','',NULL,0),
  (5,'PND_TDI','TOTAL INASISTENCIA','Deducción','Total',0,0,-1,'PND_CDI*TSUELDODIA',19,0,0,0,67,0,'','',NULL,0),
  (5,'PND_TAP','ABONO A PRESTAMO','Deducción','Total',-1,0,-1,NULL,20,-1,0,0,68,0,'','',NULL,0),
  (5,'PND_TOD','OTRAS DEDUCCIONES','Deducción','Total',-1,0,-1,NULL,21,0,0,0,69,0,'','',NULL,0),
  (5,'PND_ASS','APORTE SEGURO SOCIAL OBLIGATORIO','Deducción','Total',0,0,0,'(TSUELDOMES*12/52*9/100)*sLunesPeriodo',22,0,0,0,70,-1,'','',NULL,0),
  (5,'PND_APF','APORTE SEGURO PARO FORZOSO','Deducción','Total',0,0,0,'(TSUELDOMES*12/52*2/100)*sLunesPeriodo',23,0,0,0,71,-1,'','',NULL,0),
  (5,'PND_AFO','APORTE FAOV','Deducción','Total',0,0,0,'(TSUELDOINT*2/100)',24,0,0,0,72,-1,'','',NULL,0),
  (3,'NV_DIASVAC','CANTIDAD DÍAS VACACIONES','Asignación','Cantidad',0,0,0,'sDiasVacaD',1,0,0,0,121,0,NULL,NULL,NULL,0),
  (3,'NV_DIASTOT','DÍAS VACACIONES (ART 219)','Asignación','Total',0,-1,-1,'NV_DIASVAC*TSUELDOPRO',2,0,0,-1,124,0,NULL,NULL,NULL,0),
  (3,'NV_DIABOND','CANTIDAD DÍAS BONO VACACIONAL','Asignación','Cantidad',0,0,0,'sBonoVacaD',3,0,0,0,117,0,NULL,NULL,NULL,0),
  (3,'NV_DIABONT','DÍAS BONO VACACIONAL','Asignación','Total',0,-1,-1,'NV_DIABOND*TSUELDOPRO',4,0,0,-1,120,0,NULL,NULL,NULL,0),
  (3,'NV_DIAADID','CANTIDAD DÍAS ADICIONALES','Asignación','Cantidad',0,0,0,'sDiasVacaT',5,0,0,0,122,0,NULL,NULL,NULL,0),
  (3,'NV_DIAADIT','DÍAS ADICIONALES VACACIONES','Asignación','Total',0,-1,-1,'NV_DIAADID*TSUELDOPRO',6,0,0,-1,123,0,NULL,NULL,NULL,0),
  (3,'NV_BONADID','CANTIDAD DÍAS BONO ADICIONAL','Asignación','Cantidad',0,0,0,'sBonoVacaT',7,0,0,0,118,0,NULL,NULL,NULL,0),
  (3,'NV_BONADIT','BONO DÍAS ADICIONALES','Asignación','Total',0,-1,-1,'TSUELDOPRO*(sBonoVacaT)',8,0,0,-1,119,0,NULL,NULL,NULL,0),
  (3,'NV_DIAFERD','CANTIDAD DÍA FERIADO','Asignación','Cantidad',0,0,0,'sFeriados',9,0,0,0,126,0,NULL,NULL,NULL,0),
  (3,'NV_DIAFERT','DÍA FERIADO','Asignación','Total',0,-1,-1,'NV_DIAFERD*TSUELDOPRO',10,0,0,-1,113,0,NULL,NULL,NULL,0),
  (3,'NV_DIADOMD','CANTIDAD DÍA DOMINGO','Asignación','Cantidad',0,0,0,'sDomingos',11,0,0,0,111,0,NULL,NULL,NULL,0),
  (3,'NV_DIADOMT','DÍA DOMINGOS','Asignación','Total',0,-1,-1,'NV_DIADOMD*TSUELDOPRO',12,0,0,-1,112,0,NULL,NULL,NULL,0),
  (3,'NV_DIASABD','CANTIDAD DÍA SÁBADO','Asignación','Cantidad',0,0,-1,'sSabados',13,0,0,0,114,0,NULL,NULL,NULL,0),
  (3,'NV_DIASABT','DÍA SÁBADOS','Asignación','Total',0,-1,-1,'NV_DIASABD*TSUELDOPRO',14,0,0,-1,115,0,NULL,NULL,NULL,0),
  (3,'NV_DIACOL1','CANTIDAD VAC COL 1','Asignación','Cantidad',0,0,-1,'sDiasCol1',15,0,0,0,110,0,NULL,NULL,NULL,0),
  (3,'NV_DIACO1T','TOTAL VACACIONES COL 1','Asignación','Total',0,-1,-1,'NV_DIACOL1*TSUELDOPRO',16,0,0,-1,116,0,NULL,NULL,NULL,0),
  (3,'NV_RETLPH1','RETENCION LPH','Deducción','Total',0,0,-1,'TSUELDOTOT*1/100',47,0,0,0,125,0,NULL,NULL,NULL,0);

-- D14 trab_variables
INSERT INTO `trab_variables` (`Id_variable`,`Descripcion`) VALUES
  ('TDIASTRAB','Dias Trabajados'),
  ('TDOMINGO','Domingo trabajado en el Periodo'),
  ('TFERIADO','feriado trabajado'),
  ('THBMM','Horas Bono Mixto'),
  ('THBNN','Horas Bono nocturno'),
  ('THEDN','Cantidad Horas Extras Diurnas'),
  ('THEDD','Horas Extras diurnas Domingo'),
  ('THEDF','Horas Extras diurnas Feriado'),
  ('THEDP','Horas Extras Diurnas Periodo'),
  ('THEMM','Horas Mixtas'),
  ('THEND','Horas Extras noturnas Domingo'),
  ('THENF','Horas Extras noturnas Feriado'),
  ('THENO','Cantidad Horas Extras Nocturnas'),
  ('THENP','Horas Extras Nocturnas Periodo'),
  ('THFFF','Horas Inasistencia'),
  ('TINAD','Dias inasistencia'),
  ('TREPD','Dias Reposo'),
  ('TSUELDOMES','Sueldo Mensual'),
  ('TSUELDOPRO','Sueldo Acumulado por Periodo'),
  ('TSUELDOUTI','Sueldo Acumulado por Utilidad'),
  ('TSUELDODIA','Sueldo Diario'),
  ('TSUELDOINT','Sueldo Integral'),
  ('TSUELDOTOT','Sueldo Total Asignaciones'),
  ('TCTP','Comisión Transportista'),
  ('TDDT','Cantidad Días  Diurnos Trabajados'),
  ('TDNT','Cantidad de Noches Trabajadas'),
  ('TDLD','Cantidad Días Libres'),
  ('TDLT','Cantidad Días Libres Trabajados'),
  ('TDTD','Cantidad Días Domingos Trabajados'),
  ('TPNR','Cantidad Días NO Trabajados'),
  ('TISLR','Porcentaje de Impuesto Sobre la Renta'),
  ('TDDN','Cantidad Días Diurnos y Nocturnos'),
  ('TASERV','Años de Servicio en la empresa u organización');

-- D15 trab_variables_sistema
INSERT INTO `trab_variables_sistema` (`Id_variable`,`Descripcion`) VALUES
  ('sBonoVacaD','Días Bono Vacacional'),
  ('sBonoVacaT','Días Bono Vacacional años Servicios'),
  ('sDiasCol1','Días Contracto Colectivo 1'),
  ('sDiasCol2','Días Contracto Colectivo 2'),
  ('sDiasVacaD','Días Vacaciones'),
  ('sDiasVacaT','Días Vacaciones por Años Servicios'),
  ('sDomingos','Domingos en un Periodo Selecionado'),
  ('sFeriados','Feriados en un Periodo Selecionado'),
  ('sLunesMes','Lunes Mes'),
  ('sLunesPeriodo','Lunes Periodo Seleccionado'),
  ('sSabados','Sábados en un Periodo Selecionado'),
  ('sUltNomina','Última Nómina del período');

-- D16 trab_turno
INSERT INTO `trab_turno` (`id_turno`,`descripcion`,`hora_Inicio`,`hora_fin`,`tipo_turno`,`hora_se`) VALUES
  (1,'Semanal','1900-01-01 00:00:00','1900-01-01 00:00:00',3,44);

-- D17 trab_turno_renglon
INSERT INTO `trab_turno_renglon` (`id_turno`,`id_dia`,`entrada1`,`salida1`,`entrada2`,`salida2`) VALUES
  (1,2,'1900-01-01 07:00:00','1900-01-01 12:00:00','1900-01-01 13:00:00','1900-01-01 17:00:00'),
  (1,3,'1900-01-01 07:00:00','1900-01-01 12:00:00','1900-01-01 13:00:00','1900-01-01 16:00:00'),
  (1,4,'1900-01-01 07:00:00','1900-01-01 12:00:00','1900-01-01 13:00:00','1900-01-01 17:00:00'),
  (1,5,'1900-01-01 07:00:00','1900-01-01 12:00:00','1900-01-01 13:00:00','1900-01-01 16:00:00'),
  (1,6,'1900-01-01 07:00:00','1900-01-01 12:00:00','1900-01-01 13:00:00','1900-01-01 17:00:00');

-- D18 Trab_resultados
INSERT INTO `Trab_resultados` (`resultados`) VALUES
  (0.0);

-- D19 bancos
INSERT INTO `bancos` (`id_banco`,`descripcion`) VALUES
  ('1','CAJA');

-- D20 cuentas_bancarias
INSERT INTO `cuentas_bancarias` (`codigo`,`pos_monto_ch_x`,`pos_monto_ch_y`,`pos_benef_ch_x`,`pos_benef_ch_y`,`pos_monto_ch_lt_x`,`pos_monto_ch_lt_y`,`pos_dia_mes_ch_x`,`pos_dia_mes_ch_y`,`pos_ano_ch_x`,`pos_ano_ch_y`,`pos_lugar_ch_x`,`pos_lugar_ch_y`,`pos_descrip_ch_x`,`pos_descrip_ch_y`,`pos_descrip_monto_ch_x`,`pos_descrip_monto_ch_y`,`pos_total_importe_ch_x`,`pos_total_importe_ch_y`,`pos_banco_ch_x`,`pos_banco_ch_y`,`pos_numero_ch_x`,`pos_numero_ch_y`,`pos_comp_ch_x`,`pos_comp_ch_y`,`pos_cta_ch_x`,`pos_cta_ch_y`,`pos_cta_emp_x`,`pos_cta_emp_y`,`pos_cta_end_x`,`pos_cta_end_y`,`pos_lineas`,`descripcion`,`caja`,`id_banco`,`cc_banco`,`pos_concepto_x`,`pos_concepto_y`,`pos_impreso_x`,`pos_impreso_y`,`porc_tc`,`porc_td`,`porc_islr`) VALUES
  ('CAJA_PRINCIPAL',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'CAJA PRINCIPAL',-1,1,'',NULL,NULL,NULL,NULL,0.00000,0.00000,0.00000);

-- D21 cuentas_bancarias
INSERT INTO `cuentas_bancarias` (`codigo`,`pos_monto_ch_x`,`pos_monto_ch_y`,`pos_benef_ch_x`,`pos_benef_ch_y`,`pos_monto_ch_lt_x`,`pos_monto_ch_lt_y`,`pos_dia_mes_ch_x`,`pos_dia_mes_ch_y`,`pos_ano_ch_x`,`pos_ano_ch_y`,`pos_lugar_ch_x`,`pos_lugar_ch_y`,`pos_descrip_ch_x`,`pos_descrip_ch_y`,`pos_descrip_monto_ch_x`,`pos_descrip_monto_ch_y`,`pos_total_importe_ch_x`,`pos_total_importe_ch_y`,`pos_banco_ch_x`,`pos_banco_ch_y`,`pos_numero_ch_x`,`pos_numero_ch_y`,`pos_comp_ch_x`,`pos_comp_ch_y`,`pos_cta_ch_x`,`pos_cta_ch_y`,`pos_cta_emp_x`,`pos_cta_emp_y`,`pos_cta_end_x`,`pos_cta_end_y`,`pos_lineas`,`descripcion`,`caja`,`id_banco`,`cc_banco`,`pos_concepto_x`,`pos_concepto_y`,`pos_impreso_x`,`pos_impreso_y`,`porc_tc`,`porc_td`,`porc_islr`) VALUES
  ('CAJA_ANT_PROVEEDOR',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'CAJA ANTICIPO PROVEEDOR',-1,1,'',NULL,NULL,NULL,NULL,0.00000,0.00000,0.00000);

-- D22 cuentas_bancarias
INSERT INTO `cuentas_bancarias` (`codigo`,`pos_monto_ch_x`,`pos_monto_ch_y`,`pos_benef_ch_x`,`pos_benef_ch_y`,`pos_monto_ch_lt_x`,`pos_monto_ch_lt_y`,`pos_dia_mes_ch_x`,`pos_dia_mes_ch_y`,`pos_ano_ch_x`,`pos_ano_ch_y`,`pos_lugar_ch_x`,`pos_lugar_ch_y`,`pos_descrip_ch_x`,`pos_descrip_ch_y`,`pos_descrip_monto_ch_x`,`pos_descrip_monto_ch_y`,`pos_total_importe_ch_x`,`pos_total_importe_ch_y`,`pos_banco_ch_x`,`pos_banco_ch_y`,`pos_numero_ch_x`,`pos_numero_ch_y`,`pos_comp_ch_x`,`pos_comp_ch_y`,`pos_cta_ch_x`,`pos_cta_ch_y`,`pos_cta_emp_x`,`pos_cta_emp_y`,`pos_cta_end_x`,`pos_cta_end_y`,`pos_lineas`,`descripcion`,`caja`,`id_banco`,`cc_banco`,`pos_concepto_x`,`pos_concepto_y`,`pos_impreso_x`,`pos_impreso_y`,`porc_tc`,`porc_td`,`porc_islr`) VALUES
  ('CAJA_NOMINA_X_PAGAR',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'CAJA NOMINA POR PAGAR',-1,1,'',NULL,NULL,NULL,NULL,0.00000,0.00000,0.00000);

-- D23 cuentas_bancarias
INSERT INTO `cuentas_bancarias` (`codigo`,`pos_monto_ch_x`,`pos_monto_ch_y`,`pos_benef_ch_x`,`pos_benef_ch_y`,`pos_monto_ch_lt_x`,`pos_monto_ch_lt_y`,`pos_dia_mes_ch_x`,`pos_dia_mes_ch_y`,`pos_ano_ch_x`,`pos_ano_ch_y`,`pos_lugar_ch_x`,`pos_lugar_ch_y`,`pos_descrip_ch_x`,`pos_descrip_ch_y`,`pos_descrip_monto_ch_x`,`pos_descrip_monto_ch_y`,`pos_total_importe_ch_x`,`pos_total_importe_ch_y`,`pos_banco_ch_x`,`pos_banco_ch_y`,`pos_numero_ch_x`,`pos_numero_ch_y`,`pos_comp_ch_x`,`pos_comp_ch_y`,`pos_cta_ch_x`,`pos_cta_ch_y`,`pos_cta_emp_x`,`pos_cta_emp_y`,`pos_cta_end_x`,`pos_cta_end_y`,`pos_lineas`,`descripcion`,`caja`,`id_banco`,`cc_banco`,`pos_concepto_x`,`pos_concepto_y`,`pos_impreso_x`,`pos_impreso_y`,`porc_tc`,`porc_td`,`porc_islr`) VALUES
  ('CAJA_CHICA',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'CAJA CHICA',-1,1,'',NULL,NULL,NULL,NULL,0.00000,0.00000,0.00000);

-- D24 estado
INSERT INTO `estado` (`est_id`,`est_des`) VALUES
  (1,'Amazonas'),
  (2,'Anzoátegui'),
  (3,'Apure'),
  (4,'Aragua'),
  (5,'Barinas'),
  (6,'Bolívar'),
  (7,'Carabobo'),
  (8,'Cojedes'),
  (9,'Delta Amacuro'),
  (10,'Falcón'),
  (11,'Guárico'),
  (12,'Lara'),
  (13,'Mérida'),
  (14,'Miranda'),
  (15,'Monagas'),
  (16,'Nueva Esparta'),
  (17,'Portuguesa'),
  (18,'Sucre'),
  (19,'Táchira'),
  (20,'Trujillo'),
  (21,'Vargas'),
  (22,'Yaracuy'),
  (23,'Zulia'),
  (24,'Distrito Capital');

-- D25 ciudad
INSERT INTO `ciudad` (`ciu_id`,`ciu_des`,`ciu_edo`) VALUES
  (1,'Puerto Ayacucho',1),
  (2,'Barcelona',2),
  (3,'San Fernado de Apure',3),
  (4,'Maracay',4),
  (5,'Barinas',5),
  (6,'Cuidad Bolívar',6),
  (7,'Valencia',7),
  (8,'San Carlos',8),
  (9,'Tucupita',9),
  (10,'Coro',10),
  (11,'San Juan de los Morros',11),
  (12,'Barquisimeto',12),
  (13,'Mérida',13),
  (14,'Los teques',14),
  (15,'Maturín',15),
  (16,'La Asunción',16),
  (17,'Guanare',17),
  (18,'Cumaná',18),
  (19,'San Cristobalira',19),
  (20,'Trujillo',20),
  (21,'La Guaira',21),
  (22,'San Felipe',22),
  (23,'Maracaibo',23),
  (24,'Caracas',24);

-- D26 parentesco
INSERT INTO `parentesco` (`codpar`,`despar`) VALUES
  (1,'PADRE'),
  (2,'MADRE'),
  (3,'HERMANO'),
  (4,'HERMANA'),
  (5,'TIO'),
  (6,'TIA'),
  (7,'SOBRINO'),
  (8,'SOBRINA'),
  (9,'PRIMO'),
  (10,'PRIMA'),
  (11,'NIETO'),
  (12,'NIETA'),
  (13,'AMIGO'),
  (14,'AMIGA'),
  (15,'ABUELO'),
  (16,'ABUELA'),
  (17,'SUEGRO'),
  (18,'SUEGRA'),
  (19,'ESPOSO'),
  (20,'ESPOSA'),
  (21,'CONYUGE'),
  (22,'HIJO'),
  (23,'HIJA');

