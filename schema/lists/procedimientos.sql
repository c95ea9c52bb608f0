-- Stored procedures of a company database, created by the start-up list on the server.
-- Each routine is introduced by a line "-- @rutina <name>"; its text runs up to the next such line.
-- @rutina eliminar_multimonedas
CREATE PROCEDURE `eliminar_multimonedas`(_modulo varchar(20), _tipo_doc varchar(2), _nro_fc varchar(50), _nro_fv int(10),
  _codprov varchar(10), _id_mov int(10), _fecha date, _mon_id int(10))
BEGIN
  IF _modulo = 'Ventas' THEN
    DELETE FROM multimonedas WHERE modulo = _modulo AND tipo_doc = _tipo_doc AND nro_fv = _nro_fv
      AND (_mon_id = 0 OR (_mon_id > 0 AND mm_con = _mon_id));
  ELSEIF _modulo = 'Compras' THEN
    DELETE FROM multimonedas WHERE modulo = _modulo AND tipo_doc = _tipo_doc AND nro_fc = _nro_fc AND codprov = _codprov
      AND (_mon_id = 0 OR (_mon_id > 0 AND mm_con = _mon_id));
  ELSE
    DELETE FROM multimonedas WHERE modulo = _modulo AND id_mov = _id_mov
      AND (_mon_id = 0 OR (_mon_id > 0 AND mm_con = _mon_id));
  END IF;
END
-- @rutina ActualizarFactura
CREATE PROCEDURE `ActualizarFactura`(_factura int)
BEGIN
  DECLARE a INT;
  DECLARE fin INT DEFAULT 0;
  DECLARE c CURSOR FOR SELECT numero FROM encventa WHERE tipo_doc = 'FV' AND numero >= _factura ORDER BY numero DESC;
  DECLARE CONTINUE HANDLER FOR NOT FOUND SET fin = 1;
  OPEN c;
  bucle: LOOP
    FETCH c INTO a;
    IF fin = 1 THEN
      LEAVE bucle;
    END IF;
    UPDATE encventa SET numero = a + 1 WHERE numero = a AND tipo_doc = 'FV';
    UPDATE ren_cxc SET numero = a + 1 WHERE numero = a AND tipo_doc = 'FV';
    UPDATE enc_mov_inv SET mi_nro_fv = a + 1 WHERE mi_nro_fv = a AND mi_tipo_doc = 'FV';
  END LOOP;
  CLOSE c;
END
-- @rutina consultarMMValor
CREATE PROCEDURE `consultarMMValor`(_modulo varchar(20), _tipo_doc varchar(2), _nro_fc varchar(50), _codprov varchar(10),
  _nro_fv int(10), _id_mov int(10), _valor double(30,5), _mon_id int(10))
BEGIN
  SELECT m.mon_id, m.mon_des, mm.mm_fac, m.mon_sim, mm.mm_valor, monedas.fMultimoneda(mm.mm_valor, mm.mm_fac, _valor) AS valor
  FROM multimonedas mm INNER JOIN monedas.moneda m ON m.mon_id = mm.mm_con
  WHERE mm.modulo = _modulo AND (_mon_id = 0 OR mm.mm_con = _mon_id)
    AND ((_modulo = 'Ventas' AND mm.tipo_doc = _tipo_doc AND mm.nro_fv = _nro_fv)
      OR (_modulo = 'Compras' AND mm.tipo_doc = _tipo_doc AND mm.nro_fc = _nro_fc AND mm.codprov = _codprov)
      OR (_modulo = 'Depreciacion' AND mm.tipo_doc = _tipo_doc AND mm.nro_fc = _nro_fc)
      OR (_modulo NOT IN ('Ventas', 'Compras', 'Depreciacion') AND mm.id_mov = _id_mov));
END
-- @rutina registrar_multimonedas
CREATE PROCEDURE `registrar_multimonedas`(_modulo varchar(20), _tipo_doc varchar(2), _nro_fc varchar(50), _nro_fv int(10),
  _codprov varchar(10), _id_mov int(10), _fecha date, _mm_con int(10), _mm_fac varchar(10), _mm_valor double(30,5))
BEGIN
  CALL eliminar_multimonedas(_modulo, _tipo_doc, _nro_fc, _nro_fv, _codprov, _id_mov, _fecha, _mm_con);
  INSERT INTO multimonedas (id, modulo, tipo_doc, nro_fc, nro_fv, codprov, id_mov, fecha, mm_con, mm_fac, mm_valor)
    VALUES (UUID(), _modulo, _tipo_doc, _nro_fc, _nro_fv, _codprov, _id_mov, _fecha, _mm_con, _mm_fac, _mm_valor);
END
-- @rutina trae_recalculo
CREATE PROCEDURE `trae_recalculo`(_id int(5))
BEGIN
  IF _id = 0 THEN
    SELECT * FROM recalculo ORDER BY rec_nivel;
  ELSE
    SELECT * FROM recalculo WHERE rec_id = _id;
  END IF;
END
-- @rutina crear_recalculo
CREATE PROCEDURE `crear_recalculo`(_id int(5), _desc varchar(100), _nivel int(5))
BEGIN
  IF _id = 0 THEN
    INSERT INTO recalculo (rec_desc, rec_nivel) VALUES (_desc, _nivel);
  ELSE
    UPDATE recalculo SET rec_desc = _desc, rec_nivel = _nivel WHERE rec_id = _id;
  END IF;
END
-- @rutina IVA_MENSUAL_CPRAS
CREATE PROCEDURE `IVA_MENSUAL_CPRAS`(_fdesde date, _fhasta date, _td varchar(2))
BEGIN
  SELECT CONVERT(IF(r.porc_iva = 0, 'TOTAL COMPRAS DE IMPORTACION EXENTAS:', CONCAT('COMPRAS DE IMPORTACION ', FORMAT(r.porc_iva, 2), '%')) USING utf8) AS texto,
    SUM(r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) - SUM(IFNULL(e.descuento, 0)) AS base,
    SUM((r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) * r.porc_iva / 100) AS iva,
    IFNULL((SELECT SUM(r2.cantidad * r2.precio * r2.porc_iva / 100 * e2.porc_ret_iva / 100)
      FROM enccompra e2 INNER JOIN rencompra r2 ON r2.tipo_doc = e2.tipo_doc AND r2.numero = e2.numero AND r2.codprov = e2.codprov INNER JOIN tipo_doc t2 ON t2.td_tipo = e2.tipo_doc
      WHERE DATE(e2.fecha_iva) BETWEEN _fdesde AND _fhasta AND t2.td_fiscal = -1 AND t2.td_ne = 0
      AND IF(_td = '', e2.tipo_doc <> '', e2.tipo_doc = _td)
      AND e2.ncre = 0 AND IFNULL(e2.cod_expor, '') <> ''
        AND r2.porc_iva = r.porc_iva), 0) AS retencion
  FROM enccompra e INNER JOIN rencompra r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND r.codprov = e.codprov INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc
  WHERE DATE(e.fecha_declaracion) BETWEEN _fdesde AND _fhasta AND t.td_fiscal = -1 AND t.td_ne = 0
      AND IF(_td = '', e.tipo_doc <> '', e.tipo_doc = _td)
      AND e.ncre = 0 AND IFNULL(e.cod_expor, '') <> ''
  GROUP BY r.porc_iva
  UNION
  SELECT CONVERT(IF(r.porc_iva = 0, 'TOTAL COMPRAS EXENTAS, EXONERADAS Y NO SUJETAS:', CONCAT('TOTAL COMPRAS EXONERADAS Y NO SUJETAS: ', FORMAT(r.porc_iva, 2), '%')) USING utf8) AS texto,
    SUM(r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) - SUM(IFNULL(e.descuento, 0)) AS base,
    SUM((r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) * r.porc_iva / 100) AS iva,
    IFNULL((SELECT SUM(r2.cantidad * r2.precio * r2.porc_iva / 100 * e2.porc_ret_iva / 100)
      FROM enccompra e2 INNER JOIN rencompra r2 ON r2.tipo_doc = e2.tipo_doc AND r2.numero = e2.numero AND r2.codprov = e2.codprov INNER JOIN tipo_doc t2 ON t2.td_tipo = e2.tipo_doc
      WHERE DATE(e2.fecha_iva) BETWEEN _fdesde AND _fhasta AND t2.td_fiscal = -1 AND t2.td_ne = 0
      AND IF(_td = '', e2.tipo_doc <> '', e2.tipo_doc = _td)
      AND e2.ncre = -1
        AND r2.porc_iva = r.porc_iva), 0) AS retencion
  FROM enccompra e INNER JOIN rencompra r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND r.codprov = e.codprov INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc
  WHERE DATE(e.fecha_declaracion) BETWEEN _fdesde AND _fhasta AND t.td_fiscal = -1 AND t.td_ne = 0
      AND IF(_td = '', e.tipo_doc <> '', e.tipo_doc = _td)
      AND e.ncre = -1
  GROUP BY r.porc_iva
  UNION
  SELECT CONVERT(IF(r.porc_iva = 0, 'TOTAL COMPRAS INTERNAS EXENTAS:', CONCAT('Compras interna afectadas solo por alicuota general ', FORMAT(r.porc_iva, 2), '%')) USING utf8) AS texto,
    SUM(r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) - SUM(IFNULL(e.descuento, 0)) AS base,
    SUM((r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) * r.porc_iva / 100) AS iva,
    IFNULL((SELECT SUM(r2.cantidad * r2.precio * r2.porc_iva / 100 * e2.porc_ret_iva / 100)
      FROM enccompra e2 INNER JOIN rencompra r2 ON r2.tipo_doc = e2.tipo_doc AND r2.numero = e2.numero AND r2.codprov = e2.codprov INNER JOIN tipo_doc t2 ON t2.td_tipo = e2.tipo_doc
      WHERE DATE(e2.fecha_iva) BETWEEN _fdesde AND _fhasta AND t2.td_fiscal = -1 AND t2.td_ne = 0
      AND IF(_td = '', e2.tipo_doc <> '', e2.tipo_doc = _td)
      AND e2.ncre = 0 AND IFNULL(e2.cod_expor, '') = ''
        AND r2.porc_iva = r.porc_iva), 0) AS retencion
  FROM enccompra e INNER JOIN rencompra r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero AND r.codprov = e.codprov INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc
  WHERE DATE(e.fecha_declaracion) BETWEEN _fdesde AND _fhasta AND t.td_fiscal = -1 AND t.td_ne = 0
      AND IF(_td = '', e.tipo_doc <> '', e.tipo_doc = _td)
      AND e.ncre = 0 AND IFNULL(e.cod_expor, '') = ''
  GROUP BY r.porc_iva;
END
-- @rutina IVA_MENSUAL_VTAS
CREATE PROCEDURE `IVA_MENSUAL_VTAS`(_fdesde date, _fhasta date, _td varchar(2))
BEGIN
  SELECT CONVERT(IF(r.porc_iva = 0, 'TOTAL VENTAS INTERNAS EXENTAS:', CONCAT('Ventas interna afectadas solo por alicuota general ', FORMAT(r.porc_iva, 2), '%')) USING utf8) AS texto,
    SUM(r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) - SUM(IFNULL(e.descuento, 0)) AS base,
    SUM((r.cantidad * r.precio - r.cantidad * r.precio * r.dcto / 100) * r.porc_iva / 100) AS iva,
    IFNULL((SELECT SUM(r2.cantidad * r2.precio * r2.porc_iva / 100 * e2.porc_ret_iva / 100)
      FROM encventa e2 INNER JOIN renventa r2 ON r2.tipo_doc = e2.tipo_doc AND r2.numero = e2.numero INNER JOIN tipo_doc t2 ON t2.td_tipo = e2.tipo_doc
      WHERE DATE(e2.fecha_iva) BETWEEN _fdesde AND _fhasta AND t2.td_fiscal = -1 AND t2.td_ne = 0
      AND IF(_td = '', e2.tipo_doc <> '', e2.tipo_doc = _td)
        AND r2.porc_iva = r.porc_iva), 0) AS retencion
  FROM encventa e INNER JOIN renventa r ON r.tipo_doc = e.tipo_doc AND r.numero = e.numero INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc
  WHERE DATE(e.fecha_emision) BETWEEN _fdesde AND _fhasta AND t.td_fiscal = -1 AND t.td_ne = 0
      AND IF(_td = '', e.tipo_doc <> '', e.tipo_doc = _td)
  GROUP BY r.porc_iva;
END
-- @rutina actualizar_beneficiario
CREATE PROCEDURE `actualizar_beneficiario`(_id_mov int(10), _tipobenef int(2), _tipo varchar(1), _codcli varchar(10),
  _codprov varchar(10), _trab int(10), _otros int(10), _benef varchar(100))
BEGIN
  CASE _tipobenef
    WHEN 0 THEN
      UPDATE ENC_CXP SET tipo_benef = 0, codprov = '', id_trabajador = 0, id_benef = 0, tipo = _tipo, codcli = _codcli, beneficiario = _benef WHERE id_mov = _id_mov;
      UPDATE ENC_CXC SET tipo_benef = 0, codprov = '', id_trabajador = 0, id_benef = 0, tipo = _tipo, codcli = _codcli, beneficiario = _benef WHERE id_mov_be = _id_mov;
    WHEN 1 THEN
      UPDATE ENC_CXP SET tipo_benef = 1, tipo = '', codcli = '', id_trabajador = 0, id_benef = 0, codprov = _codprov, beneficiario = _benef WHERE id_mov = _id_mov;
      UPDATE ENC_CXC SET tipo_benef = 1, tipo = '', codcli = '', id_trabajador = 0, id_benef = 0, codprov = _codprov, beneficiario = _benef WHERE id_mov_be = _id_mov;
    WHEN 2 THEN
      UPDATE ENC_CXP SET tipo_benef = 2, tipo = '', codcli = '', codprov = '', id_benef = 0, id_trabajador = _trab, beneficiario = _benef WHERE id_mov = _id_mov;
      UPDATE ENC_CXC SET tipo_benef = 2, tipo = '', codcli = '', codprov = '', id_benef = 0, id_trabajador = _trab, beneficiario = _benef WHERE id_mov_be = _id_mov;
    WHEN 3 THEN
      UPDATE ENC_CXP SET tipo_benef = 3, tipo = '', codcli = '', codprov = '', id_trabajador = 0, id_benef = _otros, beneficiario = _benef WHERE id_mov = _id_mov;
      UPDATE ENC_CXC SET tipo_benef = 3, tipo = '', codcli = '', codprov = '', id_trabajador = 0, id_benef = _otros, beneficiario = _benef WHERE id_mov_be = _id_mov;
  END CASE;
END
-- @rutina sp_esConsolidado
CREATE PROCEDURE `sp_esConsolidado`(IN tc varchar(1), IN cc varchar(10))
BEGIN
  SELECT COUNT(*) AS total FROM encventa WHERE tipo = tc AND codcli = cc AND porc_ret_iva <> 0;
END
