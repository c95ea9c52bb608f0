-- Start-up upgrade list of a company database, run when the company is opened.
-- Read by schema/lista_pasos.cpp; the marker and directive syntax is described in schema/lista_pasos.h.
-- @lista arranque
-- @sin-rotulo B5-B6 B13 B20 B83 B113 B116-B117 B119-B120 B126-B127 B129 B154 B175-B250 B271-B299 B301-B304 B306-B309 B311-B314
-- @sin-pausa B1-B3 B254-B270
-- @rotulo-doble B108
-- B1
CREATE TABLE `cif` (
  `cif_id` int(10) NOT NULL AUTO_INCREMENT,
  `cif_alm` int(10) NOT NULL DEFAULT '0',
  `cif_art` varchar(50) NOT NULL,
  `cif_monto` float(10,2) NOT NULL DEFAULT '0',
  `cif_rart` varchar(50) NULL DEFAULT NULL,
  PRIMARY KEY (`cif_id`),
  INDEX (`cif_art`)
) ENGINE=InnoDB
-- B2 @limpiar
CREATE TABLE `mov_cif` (
  `id_mov` int(10) NOT NULL,
  `codart` varchar(50) NOT NULL,
  `monto` float(10,2) NOT NULL DEFAULT '0',
  PRIMARY KEY (`id_mov`, `codart`)
) ENGINE=InnoDB
-- B3 @si B2
-- (guarded: the key has no name, and the server would add it again under a new one at every start)
ALTER TABLE `mov_cif` ADD FOREIGN KEY (`id_mov`) REFERENCES `det_mov_inv` (`mid_id`) ON DELETE CASCADE ON UPDATE CASCADE
-- B4
CREATE TABLE `movimiento_romana` (
  `codclimov` varchar(10) NOT NULL DEFAULT '',
  `rifclimov` varchar(15) NOT NULL DEFAULT '',
  `nomclimov` varchar(120) NOT NULL DEFAULT '',
  `codartmov` varchar(50) NOT NULL DEFAULT '',
  `desartmov` varchar(120) NOT NULL DEFAULT '',
  `cantidad` decimal(20,5) NOT NULL DEFAULT 0.00000,
  `numdocmov` varchar(10) NOT NULL DEFAULT '',
  `tipdocmov` varchar(15) NOT NULL DEFAULT '',
  `fechormov` datetime NOT NULL,
  `nummov` varchar(15) NOT NULL DEFAULT '',
  `fecmov` date NOT NULL,
  `idemov` varchar(15) NOT NULL DEFAULT '',
  `tipopemov` varchar(15) NOT NULL DEFAULT '',
  `tippermov` varchar(15) NOT NULL DEFAULT '',
  `idmovr` int(10) NOT NULL AUTO_INCREMENT,
  `fechreg` datetime DEFAULT NULL,
  `procesado` int(2) NOT NULL DEFAULT 0,
  `fechprocesado` date DEFAULT NULL,
  `tipodoc` varchar(2) DEFAULT NULL,
  `nrocompra` varchar(50) DEFAULT NULL,
  `nroventa` int(10) DEFAULT NULL,
  `codprov` varchar(20) DEFAULT NULL,
  `tipocli` varchar(2) DEFAULT NULL,
  `codcli` varchar(20) DEFAULT NULL,
  PRIMARY KEY (`idmovr`)
) ENGINE=InnoDB
-- B5 @pase tipo_codven hasta B6
SELECT `DATA_TYPE`, `CHARACTER_MAXIMUM_LENGTH` FROM information_schema.Columns
  WHERE `TABLE_SCHEMA` = DATABASE() AND `TABLE_NAME` = 'encventa' AND `COLUMN_NAME` = 'codven'
-- B6
ALTER TABLE `encventa` MODIFY COLUMN `codven` INT(10)
-- B7
CREATE TABLE `logistica` (
  `id` int(10) NOT NULL AUTO_INCREMENT,
  `id_mov` int(10) NOT NULL,
  `id_alm` int(10) NOT NULL,
  `tipo` varchar(1) NOT NULL,
  `codigo` varchar(10) NOT NULL,
  `status` varchar(30) NOT NULL,
  `fecha_mov` date NOT NULL,
  `hora_mov` datetime NOT NULL,
  `usuario` varchar(50) NOT NULL,
  `idd` varchar(40) NOT NULL,
  PRIMARY KEY (`id`),
  KEY `idx_lmov` (`id_mov`),
  KEY `idx_lalm` (`id_alm`),
  KEY `idx_lt` (`tipo`),
  KEY `idx_lcc` (`codigo`),
  KEY `idx_ls` (`status`),
  KEY `idx_lfmov` (`fecha_mov`),
  KEY `idx_lhmov` (`hora_mov`),
  KEY `idx_lidd` (`idd`),
  KEY `idx_lusu` (`usuario`)
) ENGINE=InnoDB
-- B8
ALTER TABLE `enccompra` ADD `dolar` FLOAT(10,2) NOT NULL DEFAULT '0'
-- B9
ALTER TABLE `encventa` ADD `dolar` FLOAT(10,2) NOT NULL DEFAULT '0'
-- B10
CREATE TABLE `igtf` (
  `id` int(11) NOT NULL AUTO_INCREMENT,
  `descripcion` varchar(150) NOT NULL DEFAULT '',
  `codfiscal` varchar(3) NOT NULL DEFAULT '',
  `porc` double(10,2) NOT NULL DEFAULT 0.00,
  PRIMARY KEY (`id`)
) ENGINE=InnoDB
-- B11
CREATE TABLE `factura_igtf` (
  `fi_id` int(10) NOT NULL AUTO_INCREMENT,
  `fi_td` varchar(2) NOT NULL,
  `fi_nro` int(10) NULL,
  `fi_doc` nvarchar(50) NULL,
  `fi_cpr` nvarchar(10) NULL,
  `fi_igtf` int(10) NOT NULL,
  `fi_monto` double(30,8) NOT NULL,
  `fi_porc` double(10,2) NOT NULL,
  `fi_adic` double(30,8) NOT NULL,
  `fi_fecha` date NULL,
  PRIMARY KEY (`fi_id`)
) ENGINE=InnoDB
-- B12
CREATE TABLE `mas_usados` (
  `id_login` varchar(50) NOT NULL,
  `formulario` varchar(50) NOT NULL,
  `nombre` varchar(100) NOT NULL,
  `sistema` varchar(15) NOT NULL,
  `modal` int(1) NOT NULL,
  `uso` int(11) NOT NULL
) ENGINE=InnoDB
-- B13
CREATE TABLE `mas_usados` (
  `id_login` varchar(50) NOT NULL,
  `formulario` varchar(50) NOT NULL,
  `nombre` varchar(100) NOT NULL,
  `sistema` varchar(15) NOT NULL,
  `modal` int(1) NOT NULL,
  `uso` int(11) NOT NULL
) ENGINE=InnoDB
-- B14
ALTER TABLE `fac_aduana`
  ADD `fa_iva` VARCHAR(1) NOT NULL DEFAULT 'A' AFTER `fa_codprov`,
  ADD `fa_piva` DOUBLE(10,2) NOT NULL DEFAULT '0' AFTER `fa_iva`
-- B15
CREATE TABLE `chofer` (
  `cho_id` int NOT NULL AUTO_INCREMENT,
  `cho_cod` varchar(20) NOT NULL,
  `cho_des` varchar(150) NOT NULL,
  `cho_pla` varchar(20) NOT NULL,
  `cho_veh` varchar(150) NOT NULL,
  `cho_sta` varchar(10) NOT NULL,
  PRIMARY KEY (`cho_id`)
) ENGINE = INNODB
-- B16
CREATE TABLE `vendext` (
  `ven_id` int NOT NULL AUTO_INCREMENT,
  `ven_cod` varchar(20) NOT NULL,
  `ven_nom` varchar(150) NOT NULL,
  `ven_dir` varchar(150) NOT NULL,
  `ven_cor` varchar(150) NOT NULL,
  `ven_te1` varchar(20) NOT NULL,
  `ven_te2` varchar(20) NOT NULL,
  `ven_com` decimal(5,2) NOT NULL DEFAULT 0,
  `ven_sta` int(5) NOT NULL DEFAULT 0,
  PRIMARY KEY (`ven_id`)
) ENGINE = INNODB
-- B17
CREATE TABLE `art_comision` (
  `id_com` int(10) NOT NULL,
  `gruart` varchar(5) NOT NULL,
  PRIMARY KEY (`id_com`, `gruart`)
) ENGINE=InnoDB
-- B18
CREATE TABLE `abonone_art` (
  `id_pago` int(10) NOT NULL,
  `codart` varchar(30) NOT NULL,
  `monto` float(18,2) NOT NULL DEFAULT 0,
  `fecha` datetime NOT NULL
) ENGINE=InnoDB
-- B19
CREATE TABLE `art_rencomision` (
  `ren_id` int(10) NOT NULL,
  `codart` nvarchar(50) NOT NULL,
  `ren_desde` float(10,5) NOT NULL DEFAULT 0.00000,
  `ren_hasta` float(10,5) NOT NULL DEFAULT 0.00000,
  `ren_porc` float(10,2) NOT NULL DEFAULT 0.00,
  PRIMARY KEY (`ren_id`, `codart`)
) ENGINE=INNODB
-- B20
ALTER TABLE `encventa` ADD `cho_id` INT(10) NOT NULL DEFAULT '0'
-- B21
CREATE TABLE `AbonoNE` (
  `id` int(10) NOT NULL AUTO_INCREMENT,
  `fp` varchar(2) NOT NULL,
  `numero` varchar(50) NOT NULL,
  `id_banco` int(10) NOT NULL,
  `fecha` date NOT NULL,
  `monto` double(20,2) NOT NULL,
  `concepto` varchar(200) NOT NULL,
  `tipo_doc` varchar(2) NOT NULL,
  `num_doc` int(10) NOT NULL,
  PRIMARY KEY (`id`),
  INDEX (`tipo_doc`, `num_doc`)
) ENGINE = InnoDB
-- B22
CREATE TABLE `tipo_pago` (
  `tp_id` int(10) NOT NULL AUTO_INCREMENT,
  `tp_descripcion` varchar(100) NOT NULL,
  `tp_efectivo` int(1) NOT NULL DEFAULT 0,
  `tp_aumento` double(20,3) NOT NULL DEFAULT 0,
  `tp_descuento` double(20,3) NOT NULL DEFAULT 0,
  PRIMARY KEY (`tp_id`)
) ENGINE=InnoDB
-- B23
ALTER TABLE `tipo_pago` ADD `tp_aumento` DOUBLE(20,3) NOT NULL DEFAULT '0'
-- B24
ALTER TABLE `tipo_pago` ADD `tp_descuento` DOUBLE(20,3) NOT NULL DEFAULT '0'
-- B25
ALTER TABLE `ren_cxp` ADD `tp_id` INT(10) NOT NULL DEFAULT '0'
-- B26
ALTER TABLE `ren_cxc` ADD `tp_id` INT(10) NOT NULL DEFAULT '0'
-- B27
ALTER TABLE `ren_cxp` ADD `nro_mov` varchar(50) NOT NULL DEFAULT ''
-- B28
ALTER TABLE `ren_cxc` ADD `nro_mov` varchar(50) NOT NULL DEFAULT ''
-- B29
ALTER TABLE `ren_cxp` ADD `preferencial` DOUBLE(30,5) NOT NULL DEFAULT '0'
-- B30
ALTER TABLE `ren_cxc` ADD `preferencial` DOUBLE(30,5) NOT NULL DEFAULT '0'
-- B31
ALTER TABLE `abonone` ADD `preferencial` DOUBLE(30,5) NOT NULL DEFAULT '0'
-- B32
ALTER TABLE `rencomponente` ADD `ren_fijo` INT(1) NOT NULL DEFAULT '0'
-- B33
ALTER TABLE `rencomponente` ADD `ren_merma` INT(1) NOT NULL DEFAULT '0'
-- B34
ALTER TABLE `cy_correlativos` ADD `pro_aut` INT(1) NOT NULL DEFAULT '0'
-- B35
ALTER TABLE `proveedor` ADD `extranjero` INT(1) NOT NULL DEFAULT '0'
-- B36 @limpiar
ALTER TABLE `permisologia`
  ADD `lectura` INT(1) NOT NULL DEFAULT '0',
  ADD `incluir` INT(1) NOT NULL DEFAULT '-1',
  ADD `modificar` INT(1) NOT NULL DEFAULT '-1',
  ADD `eliminar` INT(1) NOT NULL DEFAULT '-1'
-- B37 @si B36
-- (the rights of a user are matched by type and number: V-123 and E-123 are two users)
UPDATE `permisologia` SET
  `incluir` = (SELECT `v`.`incluir` FROM `vendedores` `v` WHERE `v`.`tipo` = `permisologia`.`tipo` AND `v`.`codigo` = `permisologia`.`codigo`),
  `modificar` = (SELECT `v`.`modificar` FROM `vendedores` `v` WHERE `v`.`tipo` = `permisologia`.`tipo` AND `v`.`codigo` = `permisologia`.`codigo`),
  `eliminar` = (SELECT `v`.`eliminar` FROM `vendedores` `v` WHERE `v`.`tipo` = `permisologia`.`tipo` AND `v`.`codigo` = `permisologia`.`codigo`),
  `lectura` = (SELECT `v`.`lectura` FROM `vendedores` `v` WHERE `v`.`tipo` = `permisologia`.`tipo` AND `v`.`codigo` = `permisologia`.`codigo`)
WHERE EXISTS (SELECT 1 FROM `vendedores` `v` WHERE `v`.`tipo` = `permisologia`.`tipo` AND `v`.`codigo` = `permisologia`.`codigo`
  AND (`v`.`incluir` <> `permisologia`.`incluir` OR `v`.`modificar` <> `permisologia`.`modificar`
    OR `v`.`eliminar` <> `permisologia`.`eliminar` OR `v`.`lectura` <> `permisologia`.`lectura`))
-- B38
ALTER TABLE `empresa` ADD `id_mon` INT(10) NOT NULL DEFAULT 0
-- B39
ALTER TABLE `empresa` ADD `abono` INT(1) NOT NULL DEFAULT 0
-- B40
ALTER TABLE `empresa` ADD `dolar` INT(1) NOT NULL DEFAULT 0
-- B41
ALTER TABLE `empresa` ADD `obrinv` INT(1) NOT NULL DEFAULT 0
-- B42
ALTER TABLE `vendedores` ADD `pedido` INT(1) NOT NULL DEFAULT -1
-- B43
ALTER TABLE `permisologia` ADD `pedido` INT(1) NOT NULL DEFAULT -1
-- B44
CREATE TABLE IF NOT EXISTS `multimonedas` (
  `id` varchar(40) NOT NULL,
  `modulo` varchar(20) NOT NULL,
  `tipo_doc` varchar(2) DEFAULT NULL,
  `nro_fc` varchar(50) DEFAULT NULL,
  `nro_fv` int(10) DEFAULT NULL,
  `codprov` varchar(10) DEFAULT NULL,
  `id_mov` int(10) DEFAULT NULL,
  `fecha` date DEFAULT NULL,
  `mm_con` int(10) DEFAULT NULL,
  `mm_fac` varchar(10) DEFAULT NULL,
  `mm_valor` double(30,5) DEFAULT NULL,
  PRIMARY KEY (`id`),
  KEY `indexcontable` (`modulo`, `id_mov`, `fecha`, `mm_con`, `mm_fac`, `mm_valor`)
) ENGINE=InnoDB
-- B45
ALTER TABLE `multimonedas` ADD KEY `indexcontable` (`modulo`, `id_mov`, `fecha`, `mm_con`, `mm_fac`, `mm_valor`)
-- B46 @procedimiento eliminar_multimonedas

-- B47 @procedimiento ActualizarFactura

-- B48
DROP PROCEDURE IF EXISTS `consultarMMValor`
-- B49 @procedimiento consultarMMValor

-- B50
DROP PROCEDURE IF EXISTS `registrar_multimonedas`
-- B51 @procedimiento registrar_multimonedas

-- B52
ALTER TABLE `empresa` ADD `multimoneda` INT(1) NOT NULL DEFAULT '0'
-- B53
ALTER TABLE `empresa` ADD `bloquear` INT(1) NOT NULL DEFAULT '0'
-- B54
ALTER TABLE `empresa` ADD `dir_emp` INT(1) NOT NULL DEFAULT '0'
-- B55
ALTER TABLE `empresa` ADD `adv` INT(1) NOT NULL DEFAULT '0'
-- B56
ALTER TABLE `renventa`
  ADD `id_comi` INT(10) NOT NULL DEFAULT '0',
  ADD `comision` FLOAT(10,2) NOT NULL DEFAULT '0'
-- B57
ALTER TABLE `renventa` ADD `descontar` FLOAT(15,2) NOT NULL DEFAULT '0'
-- B58
ALTER TABLE `articulos` ADD `id_rec` INT(5) NOT NULL DEFAULT 0
-- B59
ALTER TABLE `enc_mov_inv`
  ADD `mi_ced_cho` VARCHAR(12) NULL DEFAULT NULL AFTER `mi_prod`,
  ADD `mi_nom_cho` VARCHAR(90) NULL DEFAULT NULL AFTER `mi_ced_cho`,
  ADD `mi_pla_cho` VARCHAR(45) NULL DEFAULT NULL AFTER `mi_nom_cho`,
  ADD `mi_veh_cho` VARCHAR(45) NULL DEFAULT NULL AFTER `mi_pla_cho`
-- B60
ALTER TABLE `empresa` ADD `monto_fiscal` INT(10) NOT NULL DEFAULT '1'
-- B61
ALTER TABLE `enc_cxc` ADD `recargo` INT(1) NOT NULL DEFAULT '0'
-- B62
ALTER TABLE `enc_cxp` ADD `recargo` INT(1) NOT NULL DEFAULT '0'
-- B63
ALTER TABLE `enc_cxc` ADD `anticipo` INT(1) NOT NULL DEFAULT '0'
-- B64
ALTER TABLE `enc_cxp` ADD `anticipo` INT(1) NOT NULL DEFAULT '0'
-- B65
ALTER TABLE `enc_cxc` ADD `resta` INT(1) NOT NULL DEFAULT '0'
-- B66
ALTER TABLE `enc_cxp` ADD `resta` INT(1) NOT NULL DEFAULT '0'
-- B67
ALTER TABLE `enc_cxc` ADD `hr` TIME NULL
-- B68
ALTER TABLE `enc_cxp` ADD `hr` TIME NULL
-- B69
ALTER TABLE `encventa` ADD `hr` TIME NULL
-- B70
ALTER TABLE `enccompra` ADD `hr` TIME NULL
-- B71 @limpiar
ALTER TABLE `cuentas_bancarias` ADD `porc_ob` DOUBLE(6,3) NOT NULL DEFAULT '0'
-- B72 @si B71
ALTER TABLE `cuentas_bancarias` CHANGE `min_ob` `min_ob` DOUBLE(12,2) NOT NULL DEFAULT '0.00'
-- B73 @limpiar
CREATE TABLE `recalculo` (
`rec_id` int(5) NOT NULL AUTO_INCREMENT, `rec_desc` varchar(100) NOT NULL, `rec_nivel` int(5) NOT NULL, PRIMARY KEY (`rec_id`)) ENGINE = INNODB
-- B74 @si B73 @procedimiento trae_recalculo

-- B75 @si B73 @procedimiento crear_recalculo

-- B76
ALTER TABLE `vendedores` ADD `mod_cv` INT(1) NOT NULL DEFAULT '-1'
-- B77
CREATE TABLE `obras` (
`obr_id` int(11) NOT NULL AUTO_INCREMENT, `obr_des` varchar(100) NOT NULL, `obr_obs` varchar(300) NOT NULL, `obr_fi` date DEFAULT NULL, `obr_ff` date DEFAULT NULL, `obr_mon` float(15,2) NOT NULL DEFAULT '0.00', `obr_cc` int(10) DEFAULT NULL, PRIMARY KEY (`obr_id`)) ENGINE=InnoDB AUTO_INCREMENT=1 DEFAULT CHARSET=latin1
-- B78
ALTER TABLE `enc_cxc` ADD `id_obr` int(11) NOT NULL DEFAULT '0'
-- B79
ALTER TABLE `enc_cxp` ADD `id_obr` int(11) NOT NULL DEFAULT '0'
-- B80
ALTER TABLE `empresa` ADD `cc_df` VARCHAR(50) NULL
-- B81
ALTER TABLE `empresa` ADD `caja` VARCHAR(30) NULL
-- B82
ALTER TABLE `empresa` ADD `cc_cf` VARCHAR(50) NULL
-- B83
ALTER TABLE `empresa` ADD `cc_ir` VARCHAR(50) NULL
-- B84
ALTER TABLE `empresa` ADD `cc_ip` VARCHAR(50) NULL
-- B85
ALTER TABLE `empresa` ADD `cc_ef` VARCHAR(50) NULL
-- B86
ALTER TABLE `empresa` ADD `cc_ra` VARCHAR(50) NULL
-- B87
ALTER TABLE `enccomponente` ADD `enc_alm` INT(10) NOT NULL
-- B88
ALTER TABLE `enccomponente` ADD `enc_der` INT(1) NOT NULL DEFAULT 0
-- B89
ALTER TABLE `articulos` ADD `especificacion` TEXT NOT NULL DEFAULT ''
-- B90 @limpiar
CREATE TABLE `ren_cotizacion` (
  `idrenglon` int(10) NOT NULL,
  `codart` varchar(30) NOT NULL,
  `descart` varchar(150) NOT NULL,
  `cantidad` decimal(12,2) NOT NULL DEFAULT '0',
  `precio` decimal(20,2) NOT NULL,
  `caracteristica` text NOT NULL,
  `idcot` int(10) NOT NULL,
  `tipoiva` varchar(1) NOT NULL,
  `poriva` decimal(10,2) NOT NULL,
  `moneda` varchar(10) NOT NULL,
  PRIMARY KEY (`idrenglon`)
) ENGINE = InnoDB COMMENT = 'Renglones de la cotización MM'
-- B91 @si B90
ALTER TABLE `ren_cotizacion` ADD INDEX (`idcot`)
-- B92
CREATE TABLE `derivados` (
  `der_id` int(10) NOT NULL AUTO_INCREMENT,
  `der_cod` varchar(30) NOT NULL DEFAULT '',
  `der_art` varchar(30) NOT NULL DEFAULT '',
  `der_uni` int(10) NOT NULL,
  `der_porc` decimal(5,2) NOT NULL,
  PRIMARY KEY (`der_id`),
  INDEX (`der_cod`)
) ENGINE = INNODB
-- B93
CREATE TABLE IF NOT EXISTS `cotizacion` (
  `cot_id` int(10) NOT NULL AUTO_INCREMENT,
  `cot_num` varchar(50) NOT NULL DEFAULT '',
  `cot_fec` date NOT NULL,
  `cot_tipo` varchar(1) NOT NULL,
  `cot_codcli` varchar(30) NOT NULL,
  `cot_comen` varchar(500) NOT NULL,
  `cot_descrip` text NOT NULL,
  `cot_tips1` varchar(500) NOT NULL,
  `cot_tips2` varchar(500) NOT NULL,
  `cot_cant` decimal(10,2) NOT NULL,
  `cot_base` decimal(20,5) NOT NULL,
  `cot_iva` decimal(5,2) NOT NULL,
  `cot_nota` varchar(500) NOT NULL,
  `cot_entrega` text NOT NULL,
  `cot_capaci` text NOT NULL,
  `cot_condi` varchar(500) NOT NULL,
  `cot_status` varchar(10) NOT NULL DEFAULT 'Pendiente',
  PRIMARY KEY (`cot_id`)
) ENGINE=InnoDB COMMENT='Guarda los registros de los presupuestos.'
-- B94
ALTER TABLE `encventa` ADD `Fecha_Rel` datetime DEFAULT NULL
-- B95
ALTER TABLE `encventa` ADD `Fecha_Canc` datetime DEFAULT NULL
-- B96 @procedimiento IVA_MENSUAL_CPRAS

-- B97 @procedimiento IVA_MENSUAL_VTAS

-- B98 @procedimiento actualizar_beneficiario

-- B99 @procedimiento sp_esConsolidado

-- B100
ALTER TABLE `rencompra` ADD `id_obr` int(10) NOT NULL DEFAULT '0'
-- B101
ALTER TABLE `det_mov_inv` ADD `mid_porc` decimal(5,2) NOT NULL DEFAULT '0'
-- B102
ALTER TABLE `enc_compromiso` ADD `com_cost` int(10) NULL DEFAULT NULL
-- B103
ALTER TABLE `empresa` ADD `igtf_cc` int(10) NULL DEFAULT NULL
-- B104
ALTER TABLE `empresa` ADD `val_ant` int(1) NOT NULL DEFAULT '0'
-- B105
ALTER TABLE `empresa` ADD `val_ret` int(1) NOT NULL DEFAULT '0'
-- B106
ALTER TABLE `clientes` ADD `prospecto` int(1) NOT NULL DEFAULT '0'
-- B107
ALTER TABLE `art_cc` ADD `descripcion` varchar(300) NOT NULL DEFAULT ''
-- B108
ALTER TABLE `enc_cxc`
  ADD `id_benef2` int(10) NOT NULL DEFAULT '0',
  ADD `beneficiario2` varchar(200) NOT NULL DEFAULT ''
-- B109
ALTER TABLE `enc_cxp`
  ADD `id_benef2` int(10) NOT NULL DEFAULT '0',
  ADD `beneficiario2` varchar(200) NOT NULL DEFAULT ''
-- B110
ALTER TABLE `encventa` ADD `var_iva` int(3) NOT NULL DEFAULT '0'
-- B111
ALTER TABLE `enccompra` ADD `var_iva` int(3) NOT NULL DEFAULT '0'
-- B112
ALTER TABLE `empresa` ADD `var_iva` int(3) NOT NULL DEFAULT '0'
-- B113
ALTER TABLE `empresa` ADD `inv_iva` int(3) NOT NULL DEFAULT '0'
-- B114 @limpiar
ALTER TABLE `ren_compromiso` ADD `ren_cuota` int(3) NOT NULL DEFAULT '0'
-- B115
ALTER TABLE `empresa` ADD `intranet` nvarchar(150) NOT NULL DEFAULT ''
-- B116 @si B115 @pase numerar_cuotas hasta B117
SELECT * FROM `ren_compromiso` ORDER BY `ren_com`, `ren_fecha`
-- B117
UPDATE `ren_compromiso` SET `ren_cuota` = ? WHERE `ren_id` = ?
-- B118 @limpiar
ALTER TABLE `enc_compromiso` ADD `com_status` varchar(10) NOT NULL DEFAULT 'PENDIENTE'
-- B119 @si B118 @pase compromisos_pagados hasta B120
SELECT `com_id`, `com_meses`,
  (SELECT COUNT(*) FROM `ren_compromiso` WHERE `ren_compromiso`.`ren_com` = `enc_compromiso`.`com_id` AND `ren_compromiso`.`ren_pago` IS NOT NULL) AS `pagado`
  FROM `enc_compromiso`
-- B120
UPDATE `enc_compromiso` SET `com_status` = 'PAGADO' WHERE `com_id` = ?
-- B121
ALTER TABLE `rencompra` ADD `cant_prod` decimal(12,2) NOT NULL DEFAULT '0'
-- B122
ALTER TABLE `encventa`
  ADD `com_dcto` double(5,2) NOT NULL DEFAULT '0',
  ADD `com_nota` varchar(200) NOT NULL DEFAULT ''
-- B123
ALTER TABLE `activo_fijo` ADD `af_cc` int(10) NULL DEFAULT NULL
-- B124
ALTER TABLE `art_cc` DROP PRIMARY KEY, ADD PRIMARY KEY (`tipo_doc`, `numero`, `codprov`, `cod_art`, `cta_cble`, `id_cc`)
-- B125
ALTER TABLE `trab_nomina` ADD `porc_islr` float(10,5) NOT NULL DEFAULT '0'
-- B126 @pase marca_mes hasta B127
SELECT * FROM `cierre_adm` WHERE `ca_fecha` = ?
-- B127
INSERT INTO `cierre_adm` (`ca_fecha`, `ca_activo`, `ca_contable`) VALUES (?, -1, -1)
-- B128
ALTER TABLE `imp_mun` ADD `imp_lae` int NOT NULL DEFAULT '0'
-- B129 @limpiar
CREATE TABLE `art_cc` (
  `tipo_doc` varchar(2) NOT NULL,
  `numero` varchar(50) NOT NULL,
  `codprov` varchar(10) NOT NULL,
  `cod_art` varchar(30) NOT NULL,
  `cta_cble` varchar(50) NOT NULL,
  `id_cc` int(10) NOT NULL,
  `porc` float(10,2) NOT NULL DEFAULT '0',
  `fecha` date NOT NULL,
  PRIMARY KEY (`tipo_doc`, `numero`, `codprov`, `cod_art`, `cta_cble`, `id_cc`)
) ENGINE=InnoDB
-- B129.1 @si B129 @anadido the column of B107, which runs before the table exists
ALTER TABLE `art_cc` ADD `descripcion` varchar(300) NOT NULL DEFAULT ''
-- B130
ALTER TABLE `enc_cxc` ADD `diferido` int(1) NOT NULL DEFAULT '0'
-- B131
ALTER TABLE `enc_cxp` ADD `diferido` int(1) NOT NULL DEFAULT '0'
-- B132
ALTER TABLE `tipo_doc` ADD `td_di` int(1) NOT NULL DEFAULT '0'
-- B133
ALTER TABLE `tipo_doc` ADD `td_ml` int(5) NOT NULL DEFAULT '0'
-- B134
ALTER TABLE `cuentas_bancarias` ADD `min_ob` float(12,2) NOT NULL DEFAULT '0'
-- B135
ALTER TABLE `cuentas_bancarias` ADD `min_bs` float(12,2) NOT NULL DEFAULT '0'
-- B136
ALTER TABLE `proveedor` ADD `cta_ban` varchar(50) NOT NULL DEFAULT ''
-- B137
ALTER TABLE `enccompra` ADD `digital` varchar(100) NOT NULL DEFAULT ''
-- B138
ALTER TABLE `plan_cuentas` ADD `dpto` int(10) NOT NULL DEFAULT '0'
-- B139
ALTER TABLE `obras` ADD `obr_cc` int(10) NULL DEFAULT NULL
-- B140
ALTER TABLE `rencompra` ADD `id_obr` int(10) NOT NULL DEFAULT '0'
-- B141
ALTER TABLE `enccompra` ADD `req_id` int(10) NOT NULL DEFAULT '0'
-- B142
ALTER TABLE `enc_solicitud` ADD `ens_codprov` varchar(10) NULL DEFAULT NULL
-- B143
ALTER TABLE `articulos` ADD `cc_dev` varchar(50) NULL DEFAULT NULL
-- B144
ALTER TABLE `ren_solicitud` ADD `res_id_obr` int(10) NOT NULL DEFAULT '0'
-- B145
ALTER TABLE `det_mov_inv` ADD `mid_id_obr` int(10) NOT NULL DEFAULT '0'
-- B146
ALTER TABLE `ren_asiento` ADD `das_id_obr` int(10) NOT NULL DEFAULT '0'
-- B147
ALTER TABLE `ren_asiento` ADD `das_id_ben` int(10) NULL DEFAULT NULL
-- B148
ALTER TABLE `renventa` ADD `dolar_ref` double(30,10) NOT NULL DEFAULT '0'
-- B149
ALTER TABLE `encventa` ADD `factor` double(30,10) NOT NULL DEFAULT '0'
-- B150
ALTER TABLE `enccompra` ADD `factor` double(30,10) NOT NULL DEFAULT '0'
-- B151
ALTER TABLE `encventa` ADD `sta_pago` nvarchar(10) NOT NULL DEFAULT 'PENDIENTE'
-- B152
ALTER TABLE `det_mov_inv` ADD `mid_cc_inv` nvarchar(50) DEFAULT NULL
-- B153 @limpiar
ALTER TABLE `enc_mov_inv` ADD `mi_receta` int(10) NOT NULL DEFAULT '0'
-- B154 @si B153
UPDATE `enc_mov_inv` SET `mi_receta` = -1 WHERE `mi_prod` <> 0 AND `mi_id_rel` > 0 AND `mi_cod_alm_rel` > 0
-- B155
ALTER TABLE `encventa` ADD `dnc` int(1) NOT NULL DEFAULT '-1'
-- B156
ALTER TABLE `empresa` ADD `fg_emp` int(1) NOT NULL DEFAULT '-1'
-- B157
ALTER TABLE `articulos` ADD `referencias` varchar(200) NOT NULL DEFAULT ''
-- B158
ALTER TABLE `articulos` ADD `id_ubicacion` int(10) NULL DEFAULT NULL
-- B159
ALTER TABLE `articulos` ADD `dcto` float(10,2) NOT NULL DEFAULT 0
-- B160
ALTER TABLE `articulos` ADD `factor2` float(10,2) NOT NULL DEFAULT 1
-- B161
ALTER TABLE `articulos` ADD `factor3` float(10,2) NOT NULL DEFAULT 1
-- B162
ALTER TABLE `articulos` ADD `factor4` float(10,2) NOT NULL DEFAULT 1
-- B163
ALTER TABLE `articulos` ADD `sel_precio` int(2) NOT NULL DEFAULT 1
-- B164
ALTER TABLE `articulos` ADD `codigo_barra` nvarchar(50) NOT NULL DEFAULT ''
-- B165
ALTER TABLE `tipo_doc_pers` ADD `resumen` int(1) NOT NULL DEFAULT '0'
-- B166
ALTER TABLE `tipo_doc_pers` ADD `limite` int(3) NOT NULL DEFAULT '0'
-- B167
ALTER TABLE `empresa` ADD `emp_replica` nvarchar(50) DEFAULT NULL
-- B168
ALTER TABLE `empresa` ADD `cc_vigtf` varchar(50) NULL
-- B169
ALTER TABLE `empresa` ADD `cc_cigtf` varchar(50) NULL
-- B170
ALTER TABLE `empresa` ADD `imp_igtf` int(1) NOT NULL DEFAULT '-1'
-- B171
ALTER TABLE `tipo_doc` ADD `td_com` int(1) NOT NULL DEFAULT '-1'
-- B172
ALTER TABLE `trabajador` ADD `comision` double(15,5) NOT NULL DEFAULT '0'
-- B173
ALTER TABLE `vendedores` ADD `avanzado` int(1) NOT NULL DEFAULT '0'
-- B174
ALTER TABLE `factura_igtf` ADD `fi_fecha` date NULL
-- B175 @limpiar
INSERT INTO `menu` (`codigo`, `descripcion`, `principal`) VALUES ('03.015', 'Ordenes de Compras', 0), ('03.016', 'Notas de Recepción', 0), ('04.019', 'Notas de Entregas', 0)
-- B176
ALTER TABLE `empresa` ADD `venvta` int(1) NOT NULL DEFAULT 0
-- B177
ALTER TABLE `encventa` ADD `usuario` nvarchar(50) NOT NULL DEFAULT ''
-- B178
ALTER TABLE `enccompra` ADD `usuario` nvarchar(50) NOT NULL DEFAULT ''
-- B179
ALTER TABLE `ren_cxc` ADD `td_mov` nvarchar(2) NOT NULL DEFAULT ''
-- B180
ALTER TABLE `ren_cxp` ADD `td_mov` nvarchar(2) NOT NULL DEFAULT ''
-- B181
ALTER TABLE `ren_cxp` ADD `rant` int(1) NOT NULL DEFAULT '0'
-- B182
ALTER TABLE `ren_cxc` ADD `rant` int(1) NOT NULL DEFAULT '0'
-- B183 @omitir the same statement as B115, which stays in the list
ALTER TABLE `empresa` ADD `intranet` nvarchar(150) NOT NULL DEFAULT ''
-- B184
ALTER TABLE `empresa` ADD `cajero` int(1) NOT NULL DEFAULT 0
-- B185
ALTER TABLE `empresa` ADD `uproducto` int(1) NOT NULL DEFAULT '0'
-- B186
ALTER TABLE `empresa` ADD `oreceta` int(1) NOT NULL DEFAULT '0'
-- B187
ALTER TABLE `empresa` ADD `pregla` int(1) NOT NULL DEFAULT '0'
-- B188
ALTER TABLE `empresa` ADD `mdev` int(1) NOT NULL DEFAULT 0
-- B189
ALTER TABLE `empresa` ADD `dlventas` int(1) NOT NULL DEFAULT '0'
-- B190
ALTER TABLE `empresa` ADD `dlcompras` int(1) NOT NULL DEFAULT '0'
-- B191
ALTER TABLE `vendedores` ADD `cajero` int(1) NOT NULL DEFAULT 0
-- B192 @si B191
INSERT INTO `permisologia` SELECT '03.015', `tipo`, `codigo`, 0, -1, -1, -1, -1 FROM `vendedores`
-- B193 @si B191
INSERT INTO `permisologia` SELECT '03.016', `tipo`, `codigo`, 0, -1, -1, -1, -1 FROM `vendedores`
-- B194 @si B191
INSERT INTO `permisologia` SELECT '04.019', `tipo`, `codigo`, 0, -1, -1, -1, -1 FROM `vendedores`
-- B195 @limpiar @pase menu_multimoneda hasta B199
SELECT * FROM `menu` WHERE LEFT(`codigo`, 2) = '08' AND NOT `codigo` IN ('08', '08.001', '08.002')
-- B196
UPDATE `menu` SET `descripcion` = 'MultiMoneda' WHERE `codigo` = '08'
-- B197
UPDATE `menu` SET `descripcion` = 'Crear Moneda' WHERE `codigo` = '08.001'
-- B198
UPDATE `menu` SET `descripcion` = 'Asignar Valor' WHERE `codigo` = '08.002'
-- B199
DELETE FROM `menu` WHERE LEFT(`codigo`, 2) = '08' AND NOT `codigo` IN ('08', '08.001', '08.002')
-- B200
ALTER TABLE `vendedores` ADD `id_alm` int(10) NOT NULL DEFAULT 0
-- B201
ALTER TABLE `vendedores` ADD `tipou` int(10) NOT NULL DEFAULT 0
-- B202
ALTER TABLE `vendedores` ADD `pre_vta` int(1) NOT NULL DEFAULT 0
-- B203
ALTER TABLE `empresa` ADD `cod_pro_del` varchar(30) NULL
-- B204
ALTER TABLE `empresa` ADD `venvio` int(1) NOT NULL DEFAULT 0
-- B205
ALTER TABLE `rel_gto` ADD `id_cc` int(10) NOT NULL DEFAULT 0
-- B206
ALTER TABLE `rel_gto` ADD `id_obr` int(10) NOT NULL DEFAULT 0
-- B207
ALTER TABLE `empresa` ADD `caja_ant` varchar(30) NULL
-- B208
ALTER TABLE `empresa` ADD `cot_capaci` varchar(1000) NULL
-- B209
ALTER TABLE `empresa` ADD `cot_condi` varchar(1000) NULL
-- B210
ALTER TABLE `empresa` ADD `cot_entrega` varchar(1000) NULL
-- B211
ALTER TABLE `empresa` ADD `cot_nota` varchar(1000) NULL
-- B212
ALTER TABLE `empresa` ADD `dnrob` int(1) NOT NULL DEFAULT 0
-- B213
ALTER TABLE `empresa` ADD `nombrelv` int(1) NOT NULL DEFAULT 0
-- B214
ALTER TABLE `empresa` ADD `cert_cor` int(10) NOT NULL DEFAULT 0
-- B215
ALTER TABLE `empresa` ADD `cert_cta` int(10) NOT NULL DEFAULT 0
-- B216
ALTER TABLE `empresa` ADD `mconc` int(10) NOT NULL DEFAULT 0
-- B217
ALTER TABLE `empresa` ADD `logistica` int(1) NOT NULL DEFAULT '0'
-- B218
CREATE TABLE `campus` (
  `cam_id` int(3) NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `cam_des` varchar(250) NOT NULL DEFAULT '',
  `cam_dir` varchar(250) NOT NULL DEFAULT '',
  `cam_tel1` varchar(15) NOT NULL DEFAULT '',
  `cam_tel2` varchar(15) NOT NULL DEFAULT '',
  `cam_email` varchar(100) NOT NULL DEFAULT ''
) ENGINE=INNODB
-- B219
ALTER TABLE `encventa` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B220
ALTER TABLE `enccompra` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B221
ALTER TABLE `enc_cxc` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B222
ALTER TABLE `enc_cxp` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B223
ALTER TABLE `enc_asiento` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B224
ALTER TABLE `alm_art` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B225
ALTER TABLE `enc_mov_inv` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B226
ALTER TABLE `cuentas_bancarias` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B227
ALTER TABLE `flujo_efectivo` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B228
ALTER TABLE `cc_ppto_mes` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B229
ALTER TABLE `activo_fijo` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B230
ALTER TABLE `vendedores` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B231
ALTER TABLE `tipo_doc` ADD `campus` int(3) NOT NULL DEFAULT '0'
-- B232
ALTER TABLE `enc_mov_inv` ADD `mi_tipo_alm` nvarchar(1) DEFAULT NULL
-- B233
ALTER TABLE `enc_mov_inv` ADD `mi_codi_alm` nvarchar(10) DEFAULT NULL
-- B234
ALTER TABLE `enc_mov_inv` ADD `mi_tipo_ped` int(3) NOT NULL DEFAULT 0
-- B235
ALTER TABLE `enc_mov_inv` ADD `mi_status2` nvarchar(30) NOT NULL DEFAULT ''
-- B236
ALTER TABLE `enc_mov_inv` ADD `mi_bultos` int(5) NOT NULL DEFAULT 0
-- B237
ALTER TABLE `det_mov_inv` ADD `mid_check` int(2) NOT NULL DEFAULT 0
-- B238
ALTER TABLE `det_mov_inv` ADD `mid_checks` int(2) NOT NULL DEFAULT 0
-- B239
ALTER TABLE `chofer` ADD `cho_ext` int(3) NOT NULL DEFAULT 0
-- B240
ALTER TABLE `enc_mov_inv` ADD `mi_imp` int(3) NOT NULL DEFAULT 0
-- B241
ALTER TABLE `proveedor` ADD `transporte` int(3) NOT NULL DEFAULT 0
-- B242
ALTER TABLE `enc_mov_inv` ADD `mi_cod_trans` nvarchar(10) NOT NULL DEFAULT ''
-- B243
ALTER TABLE `enc_mov_inv` ADD `mi_zona` nvarchar(30) NOT NULL DEFAULT ''
-- B244
ALTER TABLE `enc_mov_inv` ADD `mi_factura` nvarchar(10) NOT NULL DEFAULT ''
-- B245
ALTER TABLE `enc_mov_inv` ADD `mi_guia` int(10) NOT NULL DEFAULT '0'
-- B246
ALTER TABLE `enc_mov_inv` ADD `mi_guia_fecha` date NULL
-- B247
ALTER TABLE `enc_mov_inv` ADD `mi_tel_cho` nvarchar(20) NOT NULL DEFAULT ''
-- B248
ALTER TABLE `enc_mov_inv` ADD `mi_monto` decimal(20,5) NOT NULL DEFAULT 0
-- B249
ALTER TABLE `enc_mov_inv` ADD `mi_cte` int(2) NOT NULL DEFAULT 0
-- B250
ALTER TABLE `enc_mov_inv` ADD `mi_mesas` nvarchar(150) NOT NULL DEFAULT ''
-- B251
ALTER TABLE `enc_mov_inv` ADD `mi_der` int(1) NOT NULL DEFAULT '0'
-- B252
ALTER TABLE `enc_mov_inv` ADD `mi_uuid` nvarchar(40) NOT NULL DEFAULT ''
-- B253
ALTER TABLE `det_mov_inv` ADD `mid_uuid` nvarchar(40) NOT NULL DEFAULT ''
-- B254
ALTER TABLE `chofer` ADD `cho_tel` nvarchar(20) NOT NULL DEFAULT ''
-- B255
ALTER TABLE `chofer` ADD `cho_trans` nvarchar(10) NOT NULL DEFAULT ''
-- B256
ALTER TABLE `empresa` ADD `mto_cero` int(3) NOT NULL DEFAULT '0'
-- B257
ALTER TABLE `articulos` ADD `multiplo` decimal(5,2) NOT NULL DEFAULT '0'
-- B258
ALTER TABLE `articulos` ADD `serial` int(3) NOT NULL DEFAULT '0'
-- B259
CREATE TABLE `seriales` (
  `id_ser` int(10) NOT NULL AUTO_INCREMENT,
  `cod_art` varchar(30) COLLATE latin1_bin DEFAULT NULL,
  `serial` varchar(150) COLLATE latin1_bin DEFAULT NULL,
  `id_mod` int(10) DEFAULT NULL,
  `vence` date DEFAULT NULL,
  `usuario` varchar(50) COLLATE latin1_bin DEFAULT NULL,
  `id_mov` int(10) DEFAULT NULL,
  PRIMARY KEY (`id_ser`)
) ENGINE=InnoDB DEFAULT CHARSET=latin1 COLLATE=latin1_bin
-- B260 @limpiar
ALTER TABLE `det_mov_inv` ADD `mid_tipo_mov` int(10) DEFAULT 0
-- B261 @si B260
ALTER TABLE `det_mov_inv` ADD INDEX (`mid_id_mov`, `mid_cod_alm`, `mid_tipo_mov`)
-- B262 @si B260
UPDATE `det_mov_inv` SET `mid_tipo_mov` = (SELECT `mi_tipo_mov` FROM `enc_mov_inv` WHERE `enc_mov_inv`.`mi_id` = `det_mov_inv`.`mid_id_mov` AND `enc_mov_inv`.`mi_cod_alm` = `det_mov_inv`.`mid_cod_alm`)
  WHERE EXISTS (SELECT 1 FROM `enc_mov_inv` WHERE `enc_mov_inv`.`mi_id` = `det_mov_inv`.`mid_id_mov` AND `enc_mov_inv`.`mi_cod_alm` = `det_mov_inv`.`mid_cod_alm`)
-- B263
ALTER TABLE `encventa` ADD `id_ot` int(10) NOT NULL DEFAULT '0'
-- B264
ALTER TABLE `enccompra` ADD `id_ot` int(10) NOT NULL DEFAULT '0'
-- B265
ALTER TABLE `enc_mov_inv` ADD `mi_id_ot` int(10) NOT NULL DEFAULT '0'
-- B266
ALTER TABLE `det_mov_inv` ADD `mid_id_ot` int(10) NOT NULL DEFAULT '0'
-- B267
ALTER TABLE `enc_cxc` ADD `id_ot` int(10) NOT NULL DEFAULT '0'
-- B268
ALTER TABLE `ren_cxc` ADD `id_ots` int(10) NOT NULL DEFAULT '0'
-- B269
ALTER TABLE `enc_cxp` ADD `id_ot` int(10) NOT NULL DEFAULT '0'
-- B270
ALTER TABLE `ren_cxp` ADD `id_ots` int(10) NOT NULL DEFAULT '0'
-- B271
ALTER TABLE `empresa` ADD `caja_ot` varchar(30) NULL
-- B272
ALTER TABLE `empresa` ADD `alm_ot` int(10) NOT NULL DEFAULT '0'
-- B273
ALTER TABLE `empresa` ADD `blo_ven` int(5) NOT NULL DEFAULT '0'
-- B274
ALTER TABLE `IVA` ADD `valor2` double(15,5) NOT NULL DEFAULT 0
-- B275
ALTER TABLE `enc_cxc` ADD `id_mm` int(10) NOT NULL DEFAULT 0
-- B276
ALTER TABLE `enc_cxc` ADD `factor_mm` varchar(10) NOT NULL DEFAULT ''
-- B277
ALTER TABLE `enc_cxc` ADD `monto_mm` double(15,5) NOT NULL DEFAULT 0
-- B278
ALTER TABLE `enc_cxc` ADD `sim_mm` varchar(50) NOT NULL DEFAULT ''
-- B279
ALTER TABLE `enc_cxp` ADD `id_mm` int(10) NOT NULL DEFAULT 0
-- B280
ALTER TABLE `enc_cxp` ADD `factor_mm` varchar(10) NOT NULL DEFAULT ''
-- B281
ALTER TABLE `enc_cxp` ADD `monto_mm` double(15,5) NOT NULL DEFAULT 0
-- B282
ALTER TABLE `enc_cxp` ADD `sim_mm` varchar(50) NOT NULL DEFAULT ''
-- B283
ALTER TABLE `encventa` ADD `id_mm` int(10) NOT NULL DEFAULT 0
-- B284
ALTER TABLE `encventa` ADD `factor_mm` varchar(10) NOT NULL DEFAULT ''
-- B285
ALTER TABLE `encventa` ADD `monto_mm` double(15,5) NOT NULL DEFAULT 0
-- B286
ALTER TABLE `encventa` ADD `sim_mm` varchar(50) NOT NULL DEFAULT ''
-- B287
ALTER TABLE `enccompra` ADD `id_mm` int(10) NOT NULL DEFAULT 0
-- B288
ALTER TABLE `enccompra` ADD `factor_mm` varchar(10) NOT NULL DEFAULT ''
-- B289
ALTER TABLE `enccompra` ADD `monto_mm` double(15,5) NOT NULL DEFAULT 0
-- B290
ALTER TABLE `enccompra` ADD `sim_mm` varchar(50) NOT NULL DEFAULT ''
-- B291
ALTER TABLE `enc_asiento` ADD `id_mm` int(10) NOT NULL DEFAULT 0
-- B292
ALTER TABLE `enc_asiento` ADD `factor_mm` varchar(10) NOT NULL DEFAULT ''
-- B293
ALTER TABLE `enc_asiento` ADD `monto_mm` double(15,5) NOT NULL DEFAULT 0
-- B294
ALTER TABLE `enc_asiento` ADD `sim_mm` varchar(50) NOT NULL DEFAULT ''
-- B295
ALTER TABLE `enc_mov_inv` ADD `id_mm` int(10) NOT NULL DEFAULT 0
-- B296
ALTER TABLE `enc_mov_inv` ADD `factor_mm` varchar(10) NOT NULL DEFAULT ''
-- B297
ALTER TABLE `enc_mov_inv` ADD `monto_mm` double(15,5) NOT NULL DEFAULT 0
-- B298
ALTER TABLE `enc_mov_inv` ADD `sim_mm` varchar(50) NOT NULL DEFAULT ''
-- B299
ALTER TABLE `encventa` ADD `consignacion` int(5) NOT NULL DEFAULT '0'
-- B300 @limpiar
create table log_clientes Select *  from clientes
-- B301 @si B300
ALTER TABLE `log_clientes` ADD `usuario` nvarchar(50) DEFAULT ''
-- B302 @si B300
ALTER TABLE `log_clientes` ADD `equipo` nvarchar(50) DEFAULT ''
-- B303 @si B300
ALTER TABLE `log_clientes` ADD `modificado` datetime DEFAULT NULL
-- B304 @si B300
UPDATE `log_clientes` SET `equipo` = 'LOCALHOST', `usuario` = 'MORVEL', `modificado` = NOW()
-- B305 @limpiar
create table log_proveedor Select *  from proveedor
-- B306 @si B305
ALTER TABLE `log_proveedor` ADD `usuario` nvarchar(50) DEFAULT ''
-- B307 @si B305
ALTER TABLE `log_proveedor` ADD `equipo` nvarchar(50) DEFAULT ''
-- B308 @si B305
ALTER TABLE `log_proveedor` ADD `modificado` datetime DEFAULT NULL
-- B309 @si B305
UPDATE `log_proveedor` SET `equipo` = 'LOCALHOST', `usuario` = 'MORVEL', `modificado` = NOW()
-- B310 @limpiar
create table log_articulos Select *  from articulos
-- B311 @si B310
ALTER TABLE `log_articulos` ADD `usuario` nvarchar(50) DEFAULT ''
-- B312 @si B310
ALTER TABLE `log_articulos` ADD `equipo` nvarchar(50) DEFAULT ''
-- B313 @si B310
ALTER TABLE `log_articulos` ADD `modificado` datetime DEFAULT NULL
-- B314 @si B310
UPDATE `log_articulos` SET `equipo` = 'LOCALHOST', `usuario` = 'MORVEL', `modificado` = NOW()
