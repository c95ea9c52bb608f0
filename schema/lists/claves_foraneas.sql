-- Foreign keys of the base tables (MySQL text), in the order they are added.
-- Each statement starts at its marker line (-- K<n> table) and ends with ';' at the end of a line.
-- A failing statement is passed over. K25 names fk_cmod and fk_cvend again, which K10 has
-- already given, so the server refuses the whole statement and fk_pu_proc is not made.

-- K1 encruta
ALTER TABLE `encruta`
  ADD CONSTRAINT `fk_rutemp` FOREIGN KEY (`rut_emp`) REFERENCES `trabajador` (`id_trabajador`) ON UPDATE CASCADE;

-- K2 encruta
ALTER TABLE `encruta`
  ADD CONSTRAINT `fk_rutdes` FOREIGN KEY (`rut_des`) REFERENCES `destino` (`des_id`) ON UPDATE CASCADE;

-- K3 encruta
ALTER TABLE `encruta`
  ADD CONSTRAINT `fk_ruttra` FOREIGN KEY (`rut_tra`) REFERENCES `transporte` (`tra_id`) ON UPDATE CASCADE;

-- K4 encruta
ALTER TABLE `encruta`
  ADD CONSTRAINT `fk_rutveh` FOREIGN KEY (`rut_veh`) REFERENCES `vehiculo` (`veh_id`) ON UPDATE CASCADE;

-- K5 rentarifa
ALTER TABLE `rentarifa`
  ADD CONSTRAINT `fk_renta` FOREIGN KEY (`ren_tar`) REFERENCES `enctarifa` (`tar_id`) ON UPDATE CASCADE;

-- K6 enctarifa
ALTER TABLE `enctarifa`
  ADD CONSTRAINT `fk_tardes` FOREIGN KEY (`tar_des`) REFERENCES `destino` (`des_id`) ON UPDATE CASCADE;

-- K7 enctarifa
ALTER TABLE `enctarifa`
  ADD CONSTRAINT `fk_tartra` FOREIGN KEY (`tar_tra`) REFERENCES `transporte` (`tra_id`) ON UPDATE CASCADE;

-- K8 renruta
ALTER TABLE `renruta`
  ADD CONSTRAINT `fk_renru` FOREIGN KEY (`ren_rut`) REFERENCES `encruta` (`rut_id`) ON UPDATE CASCADE;

-- K9 renruta
ALTER TABLE `renruta`
  ADD CONSTRAINT `fk_rende` FOREIGN KEY (`ren_ded`) REFERENCES `deduccion` (`ded_id`) ON UPDATE CASCADE;

-- K10 pro_usuario
ALTER TABLE `pro_usuario`
  ADD CONSTRAINT `fk_cmod` FOREIGN KEY (`id_pro`) REFERENCES `proceso` (`pro_id`),
  ADD CONSTRAINT `fk_cvend` FOREIGN KEY (`tipo`, `codigo`) REFERENCES `vendedores` (`tipo`, `codigo`);

-- K11 activo_fijo
ALTER TABLE `activo_fijo`
  ADD CONSTRAINT `fk_af_gaf` FOREIGN KEY (`af_gaf`) REFERENCES `grupo_activo_fijo` (`act_id`) ON UPDATE CASCADE;

-- K12 activo_fijo_dep
ALTER TABLE `activo_fijo_dep`
  ADD CONSTRAINT `fk_afd_af` FOREIGN KEY (`afd_gaf`, `afd_art`) REFERENCES `activo_fijo` (`af_gaf`, `af_art`) ON DELETE CASCADE ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_ccd` FOREIGN KEY (`afd_gaf`, `afd_art`) REFERENCES `activo_fijo` (`af_gaf`, `af_art`);

-- K13 articulos
ALTER TABLE `articulos`
  ADD CONSTRAINT `fk_art_gart` FOREIGN KEY (`gruart`) REFERENCES `tipoart` (`codigo`) ON UPDATE CASCADE;

-- K14 cb_nro_cheques
ALTER TABLE `cb_nro_cheques`
  ADD CONSTRAINT `fk_cnc_cb` FOREIGN KEY (`id_cb`) REFERENCES `cuentas_bancarias` (`codigo`) ON UPDATE CASCADE;

-- K15 centro_costo
ALTER TABLE `centro_costo`
  ADD CONSTRAINT `fk_cc_icc` FOREIGN KEY (`tcc_id`) REFERENCES `tipo_centro_costo` (`tcc_id`) ON UPDATE CASCADE;

-- K16 ctroc_ctac
ALTER TABLE `ctroc_ctac`
  ADD CONSTRAINT `fk_ctroc_idctac` FOREIGN KEY (`id_cta_contable`) REFERENCES `plan_cuentas` (`codigo`) ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_ctroc_idctroc` FOREIGN KEY (`id_cc`) REFERENCES `centro_costo` (`cc_id`) ON UPDATE CASCADE;

-- K17 cuentas_bancarias
ALTER TABLE `cuentas_bancarias`
  ADD CONSTRAINT `fk_cb_banco` FOREIGN KEY (`id_banco`) REFERENCES `bancos` (`id_banco`) ON UPDATE CASCADE;

-- K18 cuentas_bancarias_edo_cta
ALTER TABLE `cuentas_bancarias_edo_cta`
  ADD CONSTRAINT `fk_cbedcb` FOREIGN KEY (`banco`) REFERENCES `cuentas_bancarias` (`codigo`) ON UPDATE CASCADE;

-- K19 enccompra
ALTER TABLE `enccompra`
  ADD CONSTRAINT `fk_ecprov` FOREIGN KEY (`codprov`) REFERENCES `proveedor` (`codprov`) ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_ectd` FOREIGN KEY (`tipo_doc`) REFERENCES `tipo_doc` (`td_tipo`) ON UPDATE CASCADE;

-- K20 enccontrato
ALTER TABLE `enccontrato`
  ADD CONSTRAINT `fk_enc_ctto` FOREIGN KEY (`tipo`, `codcli`) REFERENCES `clientes` (`tipo`, `codigo`) ON UPDATE CASCADE;

-- K21 encventa
ALTER TABLE `encventa`
  ADD CONSTRAINT `fk_evta_cte` FOREIGN KEY (`tipo`, `codcli`) REFERENCES `clientes` (`tipo`, `codigo`) ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_evtd` FOREIGN KEY (`tipo_doc`) REFERENCES `tipo_doc` (`td_tipo`) ON UPDATE CASCADE;

-- K22 enc_cxc
ALTER TABLE `enc_cxc`
  ADD CONSTRAINT `fk_enccb` FOREIGN KEY (`banco`) REFERENCES `cuentas_bancarias` (`codigo`) ON UPDATE CASCADE;

-- K23 enc_cxp
ALTER TABLE `enc_cxp`
  ADD CONSTRAINT `fk_enpcb` FOREIGN KEY (`banco`) REFERENCES `cuentas_bancarias` (`codigo`) ON UPDATE CASCADE;

-- K24 plan_cuentas
ALTER TABLE `plan_cuentas`
  ADD CONSTRAINT `fk_pc_fe` FOREIGN KEY (`id_fe`) REFERENCES `flujo_efectivo` (`fe_id`) ON UPDATE CASCADE;

-- K25 pro_usuario
ALTER TABLE `pro_usuario`
  ADD CONSTRAINT `fk_cmod` FOREIGN KEY (`id_pro`) REFERENCES `proceso` (`pro_id`),
  ADD CONSTRAINT `fk_cvend` FOREIGN KEY (`tipo`, `codigo`) REFERENCES `vendedores` (`tipo`, `codigo`),
  ADD CONSTRAINT `fk_pu_proc` FOREIGN KEY (`id_pro`) REFERENCES `proceso` (`pro_id`) ON UPDATE CASCADE;

-- K26 rencompra
ALTER TABLE `rencompra`
  ADD CONSTRAINT `fk_rcec` FOREIGN KEY (`tipo_doc`, `numero`, `codprov`) REFERENCES `enccompra` (`tipo_doc`, `numero`, `codprov`) ON DELETE CASCADE ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_rc_art` FOREIGN KEY (`codart`) REFERENCES `articulos` (`codigo`) ON UPDATE CASCADE;

-- K27 rencontrato
ALTER TABLE `rencontrato`
  ADD CONSTRAINT `fk_rct_art` FOREIGN KEY (`cod_art`) REFERENCES `articulos` (`codigo`) ON UPDATE CASCADE;

-- K28 renventa
ALTER TABLE `renventa`
  ADD CONSTRAINT `fk_rv_art` FOREIGN KEY (`codart`) REFERENCES `articulos` (`codigo`) ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_rv_ev` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `encventa` (`tipo_doc`, `numero`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K29 ren_asiento
ALTER TABLE `ren_asiento`
  ADD CONSTRAINT `fk_ra_ea` FOREIGN KEY (`das_id`) REFERENCES `enc_asiento` (`as_id`) ON DELETE CASCADE ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_ra_idctac` FOREIGN KEY (`das_cc_asi`) REFERENCES `plan_cuentas` (`codigo`) ON UPDATE CASCADE;

-- K30 ren_cxc
ALTER TABLE `ren_cxc`
  ADD CONSTRAINT `fk_rencxc` FOREIGN KEY (`id_mov`) REFERENCES `enc_cxc` (`id_mov`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K31 ren_cxp
ALTER TABLE `ren_cxp`
  ADD CONSTRAINT `fk_rencxp` FOREIGN KEY (`id_mov`) REFERENCES `enc_cxp` (`id_mov`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K32 sub_articulos
ALTER TABLE `sub_articulos`
  ADD CONSTRAINT `fk_sa_art` FOREIGN KEY (`cod_art`) REFERENCES `articulos` (`codigo`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K33 tipo_doc_pers
ALTER TABLE `tipo_doc_pers`
  ADD CONSTRAINT `fk_tdptd` FOREIGN KEY (`tipo_doc`) REFERENCES `tipo_doc` (`td_tipo`) ON UPDATE CASCADE;

-- K34 trabajador
ALTER TABLE `trabajador`
  ADD CONSTRAINT `fk_trabte` FOREIGN KEY (`tipotrabajador`) REFERENCES `trab_tipo_empleado` (`id_tipo_e`) ON UPDATE CASCADE,
  ADD CONSTRAINT `fk_trabtt` FOREIGN KEY (`tipoturno`) REFERENCES `trab_turno` (`id_turno`) ON UPDATE CASCADE;

-- K35 det_mov_inv
ALTER TABLE `det_mov_inv`
  ADD CONSTRAINT `fk_inv` FOREIGN KEY (`mid_id_mov`, `mid_cod_alm`) REFERENCES `enc_mov_inv` (`mi_id`, `mi_cod_alm`);

-- K36 ubicacion
ALTER TABLE `ubicacion`
  ADD CONSTRAINT `fk_ubicacion` FOREIGN KEY (`id_almacen`) REFERENCES `alm_art` (`id_alm`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K37 trab_conceptos
ALTER TABLE `trab_conceptos`
  ADD CONSTRAINT `fk_tcn` FOREIGN KEY (`id_tipo_nomina`) REFERENCES `trab_tipo_nomina` (`id_tipo_nomina`) ON UPDATE CASCADE;

-- K38 trab_nomina
ALTER TABLE `trab_nomina`
  ADD CONSTRAINT `fk_icn` FOREIGN KEY (`id_concepto`) REFERENCES `trab_conceptos` (`id_concepto_nomina`) ON UPDATE CASCADE;

-- K39 trab_nomina
ALTER TABLE `trab_nomina`
  ADD CONSTRAINT `fk_idt` FOREIGN KEY (`id_trabajador`) REFERENCES `trabajador` (`id_trabajador`) ON UPDATE CASCADE;

-- K40 trab_datos_adicionales
ALTER TABLE `trab_datos_adicionales`
  ADD CONSTRAINT `fk_idtda` FOREIGN KEY (`id_trabajador`) REFERENCES `trabajador` (`id_trabajador`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K41 trab_the
ALTER TABLE `trab_the`
  ADD CONSTRAINT `fk_idtthe` FOREIGN KEY (`id_trabajador`) REFERENCES `trabajador` (`id_trabajador`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K42 trabajador
ALTER TABLE `trabajador`
  ADD CONSTRAINT `fk_idttc` FOREIGN KEY (`tipocargo`) REFERENCES `trab_cargos` (`id_cargo`) ON UPDATE CASCADE;

-- K43 trabajador
ALTER TABLE `trabajador`
  ADD CONSTRAINT `fk_idtte` FOREIGN KEY (`tipotrabajador`) REFERENCES `trab_tipo_empleado` (`id_tipo_e`) ON UPDATE CASCADE;

-- K44 trab_valor_manual
ALTER TABLE `trab_valor_manual`
  ADD CONSTRAINT `fk_idtvm` FOREIGN KEY (`id_trabajador`) REFERENCES `trabajador` (`id_trabajador`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K45 ciudad
ALTER TABLE `ciudad`
  ADD CONSTRAINT `fk_ciu_edo` FOREIGN KEY (`ciu_edo`) REFERENCES `estado` (`est_id`) ON UPDATE CASCADE;

-- K46 zonas
ALTER TABLE `zonas`
  ADD CONSTRAINT `fk_zcid` FOREIGN KEY (`zon_ciu`) REFERENCES `ciudad` (`ciu_id`) ON UPDATE CASCADE;

-- K47 ren_notas
ALTER TABLE `ren_notas`
  ADD CONSTRAINT `fk_idn` FOREIGN KEY (`id_nota`) REFERENCES `notas` (`not_id`) ON UPDATE CASCADE;

-- K48 ren_notas
ALTER TABLE `ren_notas`
  ADD CONSTRAINT `fk_intc` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `enccontrato` (`tipo_doc`, `numero`) ON UPDATE CASCADE;

-- K49 modcontrato
ALTER TABLE `modcontrato`
  ADD CONSTRAINT `fk_modctid` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `enccontrato` (`tipo_doc`, `numero`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K50 rencontrato
ALTER TABLE `rencontrato`
  ADD CONSTRAINT `fk_rnctid` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `enccontrato` (`tipo_doc`, `numero`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K51 autcontrato
ALTER TABLE `autcontrato`
  ADD CONSTRAINT `fk_adicc` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `enccontrato` (`tipo_doc`, `numero`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K52 autcontrato
ALTER TABLE `autcontrato`
  ADD CONSTRAINT `fk_adipar` FOREIGN KEY (`codpar`) REFERENCES `parentesco` (`codpar`) ON UPDATE CASCADE;

-- K53 bajcontrato
ALTER TABLE `bajcontrato`
  ADD CONSTRAINT `fk_bajcct` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `enccontrato` (`tipo_doc`, `numero`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K54 autcliente
ALTER TABLE `autcliente`
  ADD CONSTRAINT `fk_adicl` FOREIGN KEY (`tipo`, `codcli`) REFERENCES `clientes` (`tipo`, `codigo`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K55 adiccontrato
ALTER TABLE `adiccontrato`
  ADD CONSTRAINT `fk_adiccct` FOREIGN KEY (`tipo_doc`, `numero`) REFERENCES `enccontrato` (`tipo_doc`, `numero`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K56 plan_finan_adic
ALTER TABLE `plan_finan_adic`
  ADD CONSTRAINT `fk_pfacp` FOREIGN KEY (`cod_plan`) REFERENCES `plan_finan` (`cod_plan`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K57 plan_finan_asoc
ALTER TABLE `plan_finan_asoc`
  ADD CONSTRAINT `fk_pfscp` FOREIGN KEY (`cod_plan`) REFERENCES `plan_finan` (`cod_plan`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K58 plan_finan_det
ALTER TABLE `plan_finan_det`
  ADD CONSTRAINT `fk_pfdcp` FOREIGN KEY (`plan_id`) REFERENCES `plan_finan` (`cod_plan`) ON DELETE CASCADE ON UPDATE CASCADE;

-- K59 trabajador
ALTER TABLE `trabajador`
  ADD CONSTRAINT `fk_tdpto` FOREIGN KEY (`dpto`) REFERENCES `dpto` (`dpt_id`) ON UPDATE CASCADE;

