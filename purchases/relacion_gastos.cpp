#include "purchases/relacion_gastos.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/negocio/cobros.h"
#include "core/negocio/multimonedas.h"
#include "core/negocio/pagos.h"
#include "core/negocio/totales.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/valores.h"

#include <QSet>

namespace morvel {

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

QVariant fecha_o_nulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

QString clave_documento(const RenglonRelacion& r) {
    return r.tipo_doc + QLatin1Char('\x1f') + r.numero + QLatin1Char('\x1f') + r.codprov;
}

// The declaration date of a document: its own date inside the declaration month, else the
// declaration month on today's day (the month's last day when it is shorter).
QDate fecha_declaracion_documento(const QDate& fecha, const QDate& periodo) {
    if (fecha.isValid() && fecha.year() == periodo.year() && fecha.month() == periodo.month()) return fecha;
    const QDate primero(periodo.year(), periodo.month(), 1);
    return QDate(periodo.year(), periodo.month(), std::min(hoy().day(), primero.daysInMonth()));
}

void escribir_encabezado(Conexion& c, int id, const EncabezadoRelacion& e) {
    const int n = c.ejecutar(QStringLiteral("UPDATE rel_gto SET fecha_dec = ?, fecha_rel = ?, descrip_rel = ?, id_cc = ?, id_obr = ? "
                                            "WHERE id_rel = ?"),
                             {fecha_o_nulo(e.fecha_dec), e.fecha_rel, e.descrip, e.id_cc, e.id_obr, id});
    if (n == 0)
        c.ejecutar(QStringLiteral("INSERT INTO rel_gto (id_rel, fecha_rel, descrip_rel, fecha_dec, id_cc, id_obr) VALUES (?, ?, ?, ?, ?, ?)"),
                   {id, e.fecha_rel, e.descrip, fecha_o_nulo(e.fecha_dec), e.id_cc, e.id_obr});
}

// A new relation takes the highest number plus one inside the unit; when another workstation
// took it meanwhile, the key refuses the row and the next number is tried.
int numero_y_encabezado(Conexion& c, const EncabezadoRelacion& e) {
    if (e.id_rel > 0) {
        escribir_encabezado(c, e.id_rel, e);
        return e.id_rel;
    }
    const QString n = insertar_con_numero_libre(
        [] { return QString::number(ultimo_id_relacion_gastos() + 1); },
        [&](const QString& numero) {
            c.ejecutar(QStringLiteral("INSERT INTO rel_gto (id_rel, fecha_rel, descrip_rel, fecha_dec, id_cc, id_obr) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {numero.toInt(), e.fecha_rel, e.descrip, fecha_o_nulo(e.fecha_dec), e.id_cc, e.id_obr});
        });
    return n.toInt();
}

}  // namespace

double porcentaje_iva_relacion(const QString& letra, const QDate& fecha) {
    if (letra == QLatin1String("7%")) return 7;
    if (letra == QLatin1String("9%")) return 9;
    return porcentaje_iva_vigente(letra, fecha);
}

void completar_renglon_relacion(RenglonRelacion& r) {
    r.subtotal = redondear(r.cantidad * r.precio, 2);
    r.total = redondear(r.cantidad * r.precio * (1 + r.porc_iva / 100), 2);
    r.fecha_vence = r.fecha.addDays(1);
    if (r.tipo_iva == QLatin1String("7%") || r.tipo_iva == QLatin1String("9%"))
        r.iporc_iva = porcentaje_iva_relacion(r.tipo_iva, r.fecha);
    else
        r.iporc_iva = porcentaje_iva_vigente(QStringLiteral("A"), r.fecha);
    r.iexcento = r.tipo_iva == QLatin1String("E") ? r.cantidad * r.precio : 0;
}

double total_lista_relacion(const std::vector<RenglonRelacion>& renglones) {
    double t = 0;
    for (const RenglonRelacion& r : renglones) t += r.total;
    return t;
}

std::vector<int> renglones_de_otra_relacion(const std::vector<RenglonRelacion>& renglones, int id_rel) {
    std::vector<int> rojos;
    for (int i = 0; i < int(renglones.size()); ++i) {
        const RenglonRelacion& r = renglones[size_t(i)];
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT id_rel FROM enccompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                 {r.tipo_doc, r.numero, r.codprov});
        if (rs.eof()) continue;
        const QVariant v = rs.campo(0);
        if (v.isNull() || a_entero(v) != id_rel || id_rel == 0) rojos.push_back(i);
    }
    return rojos;
}

QString validar_relacion_gastos(const EncabezadoRelacion& e, const std::vector<RenglonRelacion>& renglones, bool procesada,
                                std::vector<int>* rojos) {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) return kSinPermiso;
    const std::vector<int> otros = renglones_de_otra_relacion(renglones, e.id_rel);
    if (rojos) *rojos = otros;
    if (!otros.empty()) return QStringLiteral("Las facturas en rojo ya pertenecen a otra relación o ya existen!!");
    if (!esta_abierto_mes_administrativo(e.fecha_rel.date()))
        return QStringLiteral("Ya existe un cierre administrativo superior a esta fecha por favor consulte con administración");
    if (procesada) return QStringLiteral("La relación no puede ser modificada, ya fue procesada!!");
    if (!es_fecha_posterior_cierre_contable(e.fecha_rel))
        return QStringLiteral("No se Puede(n) incluir Registro(s) o Modificar menores a la Fecha ") +
               QLocale().toString(empresa().fecha_ultimo_cierre_contable, QLocale::ShortFormat);
    if (!e.fecha_dec.isValid()) return QStringLiteral("Debe especificar un período de declaración");
    return {};
}

int guardar_encabezado_relacion(const EncabezadoRelacion& e) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] { return numero_y_encabezado(c, e); });
}

int guardar_relacion_gastos(const EncabezadoRelacion& e, const std::vector<RenglonRelacion>& renglones, const QDate& fecha_totales,
                            const QString& caption) {
    Conexion& c = conexion();
    const bool var_iva = leer_opcion_empresa(QStringLiteral("var_iva"));
    return unidad_de_trabajo(c, [&] {
        const int id = numero_y_encabezado(c, e);
        // documents whose totals must be rebuilt: every document of the list, and the old
        // document of a saved line moved to another one
        std::vector<RenglonRelacion> recalcular;
        QSet<QString> vistos;
        auto anotar = [&](const RenglonRelacion& d) {
            if (!vistos.contains(clave_documento(d))) {
                vistos.insert(clave_documento(d));
                recalcular.push_back(d);
            }
        };
        for (const RenglonRelacion& r : renglones) {
            anotar(r);
            QString tipo, codigo, direccion;
            Recordset p;
            p.abrir(c, QStringLiteral("SELECT tipo, codigo, direccion FROM proveedor WHERE codprov = ?"), {r.codprov});
            if (!p.eof()) {
                tipo = p.texto(QStringLiteral("tipo"));
                codigo = p.texto(QStringLiteral("codigo"));
                direccion = p.texto(QStringLiteral("direccion"));
            }
            p.cerrar();
            const int marcador = !var_iva ? 0 : (r.iporc_iva == 7 || r.iporc_iva == 9) ? 1 : 2;
            const QDate declaracion = fecha_declaracion_documento(r.fecha, e.fecha_dec);
            const int n = c.ejecutar(
                QStringLiteral("UPDATE enccompra SET var_iva = ?, fecha_declaracion = ?, tipo = ?, codcli = ?, numcontrol = ?, "
                               "fecha_emision = ?, subtotal = 0, total = 0, tiva = 0, direccion = ?, fecha_vence = ?, comentarios = ?, "
                               "total_excento = 0, piva = ?, tipo_doca = ?, numeroa = ?, cod_obra = ? "
                               "WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                {marcador, declaracion, tipo, codigo, r.numcontrol, fecha_o_nulo(r.fecha), direccion, fecha_o_nulo(r.fecha_vence),
                 e.descrip, r.iporc_iva, r.tipo_doc, r.numero, e.id_obr, r.tipo_doc, r.numero, r.codprov});
            if (n == 0) {
                c.ejecutar(
                    QStringLiteral("INSERT INTO enccompra (tipo_doc, numero, codprov, var_iva, fecha_declaracion, tipo, codcli, numcontrol, "
                                   "fecha_emision, subtotal, total, tiva, direccion, fecha_vence, comentarios, total_excento, piva, "
                                   "tipo_doca, numeroa, cod_obra, status, ret_iva, ret_islr, porc_ret_iva, porc_ret_islr, ret_stndo, "
                                   "descuento, total_islr, fecha_islr, fecha_iva, fecha_islr2, fecha_dec_iva, nro_comp_islr, id_rel, hr) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, ?, 0, ?, ?, ?, ?, 'PENDIENTE', 0, 0, 0, 0, 0, 0, 0, "
                                   "?, ?, ?, ?, '', ?, CURTIME())"),
                    {r.tipo_doc, r.numero, r.codprov, marcador, declaracion, tipo, codigo, r.numcontrol, fecha_o_nulo(r.fecha), direccion,
                     fecha_o_nulo(r.fecha_vence), e.descrip, r.iporc_iva, r.tipo_doc, r.numero, e.id_obr, fecha_o_nulo(r.fecha),
                     fecha_o_nulo(r.fecha), fecha_o_nulo(r.fecha), fecha_o_nulo(r.fecha), id});
                registrar_multimonedas_documento(QStringLiteral("Compras"), r.tipo_doc, r.numero, r.codprov, 0, 0,
                                                 e.fecha_rel.date());
            }
            bool es_numero = false;
            const int cc_linea = r.cc.trimmed().toInt(&es_numero);
            const QVariant cc = es_numero ? QVariant(cc_linea) : e.id_cc > 0 ? QVariant(e.id_cc) : QVariant();
            const QString letra = (r.tipo_iva == QLatin1String("7%") || r.tipo_iva == QLatin1String("9%")) ? QStringLiteral("A")
                                                                                                           : r.tipo_iva;
            // a saved line is found by its document and its id, never by the id alone
            int m = 0;
            if (r.id_renglon > 0)
                m = c.ejecutar(QStringLiteral("UPDATE rencompra SET id_cc = ?, desc_art = ?, fecha = ?, tipo_iva = ?, cantidad = ?, "
                                              "precio = ?, porc_iva = ? WHERE id_renglon = ? AND tipo_doc = ? AND numero = ? AND codprov = ?"),
                               {cc, r.desc_art, fecha_o_nulo(r.fecha), letra, r.cantidad, r.precio, r.porc_iva, r.id_renglon,
                                r.tipo_doc, r.numero, r.codprov});
            if (m == 0) {
                if (r.id_renglon > 0) {
                    // the line was moved to another document: it leaves its old document of
                    // this relation, whose totals are rebuilt too
                    Recordset v;
                    v.abrir(c, QStringLiteral("SELECT r.tipo_doc, r.numero, r.codprov FROM rencompra r INNER JOIN enccompra e ON "
                                              "e.tipo_doc = r.tipo_doc AND e.numero = r.numero AND e.codprov = r.codprov "
                                              "WHERE r.id_renglon = ? AND e.id_rel = ?"),
                            {r.id_renglon, id});
                    if (!v.eof()) {
                        RenglonRelacion viejo;
                        viejo.tipo_doc = v.texto(QStringLiteral("tipo_doc"));
                        viejo.numero = v.texto(QStringLiteral("numero"));
                        viejo.codprov = v.texto(QStringLiteral("codprov"));
                        v.cerrar();
                        anotar(viejo);
                        c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE id_renglon = ?"), {r.id_renglon});
                    }
                }
                c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, "
                                          "porc_iva, fecha, dcto, id_cc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
                           {r.tipo_doc, r.numero, r.codprov, r.codart, r.desc_art, letra, r.cantidad, r.precio, r.porc_iva,
                            fecha_o_nulo(r.fecha), cc});
            }
        }
        for (const RenglonRelacion& d : recalcular) recalcular_totales_compra(d.tipo_doc, d.numero, d.codprov, fecha_totales);
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Registró ") + caption + QStringLiteral(" Nro ") + QString::number(id) + QLatin1Char(' ') +
                                e.descrip,
                            QStringLiteral("Movimientos"));
        return id;
    });
}

RelacionCargada cargar_relacion_gastos(int id_rel) {
    RelacionCargada r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id_rel, fecha_rel, descrip_rel, fecha_dec, id_cc, id_obr FROM rel_gto WHERE id_rel = ?"), {id_rel});
    if (!rs.eof()) {
        r.existe = true;
        r.e.id_rel = rs.entero(QStringLiteral("id_rel"));
        r.e.fecha_rel = rs.fecha_hora(QStringLiteral("fecha_rel"));
        r.e.descrip = rs.texto(QStringLiteral("descrip_rel"));
        r.e.fecha_dec = rs.fecha(QStringLiteral("fecha_dec"));
        r.e.id_cc = rs.entero(QStringLiteral("id_cc"));
        r.e.id_obr = rs.entero(QStringLiteral("id_obr"));
        r.centro_costo = r.e.id_cc;
        r.obra = r.e.id_obr;
    }
    rs.cerrar();
    // relation 0 (documents detached by annulments) never lists documents
    rs.abrir(QStringLiteral("SELECT r.id_renglon, r.tipo_doc, r.numero, r.codprov, r.codart, r.desc_art, r.cantidad, r.precio, r.tipo_iva, "
                            "r.porc_iva, r.id_cc, e.numcontrol, e.fecha_emision, e.fecha_vence, e.piva, e.total, e.status, e.cod_obra "
                            "FROM enccompra e INNER JOIN rencompra r ON e.codprov = r.codprov AND e.numero = r.numero AND "
                            "e.tipo_doc = r.tipo_doc WHERE e.id_rel = ? ORDER BY r.tipo_doc, r.numero, r.codprov, r.id_renglon"),
             {id_rel == 0 ? -1 : id_rel});
    int obra_documentos = 0;
    for (; !rs.eof(); rs.siguiente()) {
        if (rs.texto(QStringLiteral("status")) != QLatin1String("CANCELADO")) r.hay_pendiente = true;
        obra_documentos = rs.entero(QStringLiteral("cod_obra"));
        if (!rs.nulo(QStringLiteral("id_cc"))) r.centro_costo = rs.entero(QStringLiteral("id_cc"));
        RenglonRelacion l;
        l.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
        l.numero = rs.texto(QStringLiteral("numero"));
        l.numcontrol = rs.texto(QStringLiteral("numcontrol"));
        l.fecha = rs.fecha(QStringLiteral("fecha_emision"));
        l.codprov = rs.texto(QStringLiteral("codprov"));
        l.codart = rs.texto(QStringLiteral("codart"));
        l.desc_art = rs.texto(QStringLiteral("desc_art"));
        l.cantidad = rs.doble(QStringLiteral("cantidad"));
        l.precio = rs.doble(QStringLiteral("precio"));
        l.porc_iva = rs.doble(QStringLiteral("porc_iva"));
        l.tipo_iva = l.porc_iva == 7 ? QStringLiteral("7%") : l.porc_iva == 9 ? QStringLiteral("9%") : rs.texto(QStringLiteral("tipo_iva"));
        l.subtotal = redondear(l.cantidad * l.precio, 2);
        l.total = redondear(l.cantidad * l.precio * (1 + l.porc_iva / 100), 2);
        l.fecha_vence = rs.fecha(QStringLiteral("fecha_vence"));
        l.iporc_iva = rs.doble(QStringLiteral("piva"));
        l.iexcento = 0;
        l.id_renglon = rs.entero(QStringLiteral("id_renglon"));
        l.cc = rs.nulo(QStringLiteral("id_cc")) ? QString() : QString::number(rs.entero(QStringLiteral("id_cc")));
        r.total += l.total;
        r.renglones.push_back(l);
    }
    rs.cerrar();
    if (obra_documentos > 0) r.obra = obra_documentos;
    if (!r.renglones.empty()) {
        const RenglonRelacion& p = r.renglones.front();
        rs.abrir(QStringLiteral("SELECT e.fecha, e.banco, e.tipo_mov, e.nro_mov, e.beneficiario, r.monto FROM ren_cxp r INNER JOIN "
                                "enc_cxp e ON e.id_mov = r.id_mov WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? AND "
                                "COALESCE(e.status, '') <> 'ANULADO' ORDER BY e.id_mov"),
                 {p.tipo_doc, p.numero, p.codprov});
        if (!rs.eof()) {
            r.pago.fecha = QLocale().toString(rs.fecha(QStringLiteral("fecha")), QLocale::ShortFormat);
            r.pago.banco = rs.texto(QStringLiteral("banco"));
            r.pago.forma = rs.texto(QStringLiteral("tipo_mov")) + QLatin1Char(' ') + rs.texto(QStringLiteral("nro_mov"));
            r.pago.monto = formatear_numero(rs.doble(QStringLiteral("monto")), QStringLiteral("#,##0.00"));
            r.pago.beneficiario = rs.texto(QStringLiteral("beneficiario"));
        }
    }
    return r;
}

QString validar_contabilizados(int id_rel) {
    QString t;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo_doc, numero, nro_asi FROM enccompra WHERE id_rel = ? AND nro_asi IS NOT NULL"), {id_rel});
    for (; !rs.eof(); rs.siguiente())
        t += rs.texto(QStringLiteral("tipo_doc")) + QLatin1Char(' ') + rs.texto(QStringLiteral("numero")) +
             QStringLiteral(" Comprobante ") + rs.texto(QStringLiteral("nro_asi")) + QStringLiteral("\r\n");
    return t;
}

QString texto_anulacion_relacion(const QString& usuario, const QDate& dia) {
    return QStringLiteral("Anulado por ") + usuario + QStringLiteral(" de fecha ") +
           formatear_fecha_mascara(dia, sesion().dialecto_formato_fecha.isEmpty() ? QStringLiteral("DD/MM/YYYY")
                                                                                   : sesion().dialecto_formato_fecha);
}

bool anular_relacion_gastos(int id_rel, bool eliminar_documentos, const QString& concepto_mostrado, const QString& caption) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        const int n = c.ejecutar(QStringLiteral("UPDATE rel_gto SET descrip_rel = ? WHERE id_rel = ?"),
                                 {texto_anulacion_relacion(sesion().usuario_nombre, hoy()), id_rel});
        if (n == 0) return false;
        if (eliminar_documentos) {
            // the lines go with their header (the foreign key cascades on MariaDB; said outright
            // so that no line is left behind on either back end)
            c.ejecutar(QStringLiteral("DELETE FROM rencompra WHERE EXISTS (SELECT 1 FROM enccompra e WHERE e.tipo_doc = rencompra.tipo_doc "
                                      "AND e.numero = rencompra.numero AND e.codprov = rencompra.codprov AND e.id_rel = ?)"),
                       {id_rel});
            c.ejecutar(QStringLiteral("DELETE FROM enccompra WHERE id_rel = ?"), {id_rel});
        } else {
            c.ejecutar(QStringLiteral("UPDATE enccompra SET id_rel = 0 WHERE id_rel = ?"), {id_rel});
        }
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Eliminó ") + caption + QStringLiteral(" Nro ") + QString::number(id_rel) + QLatin1Char(' ') +
                                concepto_mostrado,
                            QStringLiteral("Movimientos"));
        return true;
    });
}

void marcar_relacion_pagada(int id_rel, const std::vector<RenglonRelacion>& renglones, const QString& caption) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (const RenglonRelacion& d : documentos_relacion(renglones))
            c.ejecutar(QStringLiteral("UPDATE enccompra SET status = 'CANCELADO' WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                       {d.tipo_doc, d.numero, d.codprov});
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Actualizó pagos ") + caption + QStringLiteral(" Nro ") + QString::number(id_rel),
                            QStringLiteral("Movimientos"));
    });
}

std::vector<RenglonRelacion> documentos_relacion(const std::vector<RenglonRelacion>& renglones) {
    std::vector<RenglonRelacion> d;
    for (const RenglonRelacion& r : renglones)
        if (d.empty() || !d.back().mismo_documento(r)) d.push_back(r);
    return d;
}

double monto_por_pagar_relacion(const std::vector<RenglonRelacion>& renglones, double total_lista) {
    double saldo = total_lista;
    Traspaso& t = traspaso();
    for (const RenglonRelacion& d : documentos_relacion(renglones)) {
        t.documento_tipo = d.tipo_doc;
        t.documento_numero = d.numero;
        t.documento_proveedor = d.codprov;
        const double retenciones = calcular_retenciones_compra_actual();
        const double notas = sumar_notas_credito_compra(d.tipo_doc, d.numero, d.codprov);
        const double pagado = total_pagado_proveedor(d.tipo_doc, d.numero, d.codprov);
        const double municipal = total_impuesto_municipal_documento(d.tipo_doc, d.numero, hoy(), d.codprov);
        saldo = saldo - redondear(retenciones, 2) + notas - pagado - municipal;
    }
    return saldo;
}

double retenciones_relacion(const std::vector<RenglonRelacion>& renglones) {
    double suma = 0;
    Traspaso& t = traspaso();
    for (const RenglonRelacion& d : documentos_relacion(renglones)) {
        t.documento_tipo = d.tipo_doc;
        t.documento_numero = d.numero;
        t.documento_proveedor = d.codprov;
        suma += calcular_retenciones_compra_actual();
    }
    return suma;
}

}  // namespace morvel
