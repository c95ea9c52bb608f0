#include "purchases/notas_recepcion.h"

#include "purchases/guardar_compra.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"
#include "core/negocio/multimonedas.h"
#include "core/negocio/numeracion.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/inventario_documentos.h"
#include "purchases/compras_diarias.h"

#include <cmath>

namespace morvel {

double NotaRecepcion::total() const {
    double t = 0;
    for (const RenglonNotaRecepcion& r : renglones) t += r.cantidad;
    return t;
}

QString comprobar_nota(const NotaRecepcion& n) {
    if (n.numero.trimmed().isEmpty()) return QStringLiteral("Debe especificar un número de documento!!");
    if (n.status != QLatin1String("PENDIENTE"))
        return QStringLiteral("Este documento tiene un status diferente a PENDIENTE, no puede ser modificado");
    for (const RenglonNotaRecepcion& r : n.renglones)
        if (r.nombre_almacen.trimmed().isEmpty()) return QStringLiteral("Verifique los almacenes para poder continuar");
    if (std::nearbyint(n.total()) == 0) return QStringLiteral("No hay información que procesar");
    if (n.codprov.trimmed().isEmpty() || n.tipo.trimmed().isEmpty() || n.codcli.trimmed().isEmpty())
        return QStringLiteral("Debe especificar un proveedor");
    return {};
}

namespace {

const char* const kColumnasEncabezado =
    "tipo = ?, codcli = ?, numcontrol = ?, fecha_emision = ?, subtotal = 0, total = 0, tiva = 0, direccion = ?, status = ?, "
    "fecha_vence = ?, comentarios = ?, total_excento = 0, piva = 0, tipo_doca = ?, numeroa = ?, ret_iva = 0, ret_islr = 0, "
    "porc_ret_iva = 0, porc_ret_islr = 0, fecha_islr = ?, fecha_iva = ?, nro_comp_islr = '', fecha_declaracion = ?, "
    "id_rel = 0, ret_stndo = 0, descuento = 0, fecha_islr2 = ?, total_islr = 0, var_iva = 0";

QVariantList valores_encabezado(const NotaRecepcion& n, const QString& numero) {
    return {n.tipo, n.codcli, numero, n.fecha, n.direccion, n.status, n.fecha, n.comentarios, n.tipo_doc, numero,
            n.fecha, n.fecha, n.fecha, n.fecha};
}

void insertar_encabezado(const NotaRecepcion& n, const QString& numero) {
    QVariantList v{n.tipo_doc, numero, n.codprov};
    v << valores_encabezado(n, numero);
    conexion().ejecutar(QStringLiteral(
                            "INSERT INTO enccompra (tipo_doc, numero, codprov, tipo, codcli, numcontrol, fecha_emision, subtotal, total, "
                            "tiva, direccion, status, fecha_vence, comentarios, total_excento, piva, tipo_doca, numeroa, ret_iva, "
                            "ret_islr, porc_ret_iva, porc_ret_islr, fecha_islr, fecha_iva, nro_comp_islr, fecha_declaracion, id_rel, "
                            "ret_stndo, descuento, fecha_islr2, total_islr, var_iva, hr) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, "
                            "?, ?, 0, 0, ?, ?, 0, 0, 0, 0, ?, ?, '', ?, 0, 0, 0, ?, 0, 0, NOW())"),
                        v);
    registrar_multimonedas_documento(QStringLiteral("Compras"), n.tipo_doc, numero, n.codprov, 0, 0, n.fecha);
}

}  // namespace

QString guardar_nota(const NotaRecepcion& n) {
    Conexion& c = conexion();
    {
        QStringList articulos;
        for (const RenglonNotaRecepcion& r : n.renglones) articulos << r.codart;
        exigir(revisar_codigos_compra(n.tipo_doc, n.codprov, articulos));
    }
    return unidad_de_trabajo(c, [&] {
        bloquear_serie_documento(n.tipo_doc);
        QString numero = n.numero;
        if (numero == QLatin1String(kNumeroNuevoNota)) {
            numero = insertar_con_numero_libre(
                [&] { return QString::number(ultimo_numero_documento(n.tipo_doc, 2) + 1); },
                [&](const QString& propuesto) { insertar_encabezado(n, propuesto); });
        } else {
            QVariantList v = valores_encabezado(n, numero);
            v << n.tipo_doc << numero << n.codprov;
            if (c.ejecutar(QStringLiteral("UPDATE enccompra SET ") + QLatin1String(kColumnasEncabezado) +
                               QStringLiteral(" WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
                           v) == 0)
                insertar_encabezado(n, numero);
        }
        Traspaso& t = traspaso();
        for (const RenglonNotaRecepcion& r : n.renglones) {
            const QVariant almacen = r.almacen.isNull() || a_entero(r.almacen) == 0 ? QVariant() : r.almacen;
            t.almacen_actual = almacen.isNull() ? 0 : a_entero(almacen);
            const int ubicacion = buscar_ubicacion_compra();
            const QVariant id_ubicacion = ubicacion == 0 ? QVariant() : QVariant(ubicacion);
            const double porc = porcentaje_iva_vigente(r.tipo_iva, n.fecha);
            int hechas = 0;
            if (r.id_renglon > 0)
                hechas = c.ejecutar(QStringLiteral("UPDATE rencompra SET id_cc = NULL, desc_art = ?, fecha = ?, tipo_iva = ?, cantidad = ?, "
                                                   "precio = 0, porc_iva = ?, id_cod_alm = ?, id_ubicacion = ? "
                                                   "WHERE tipo_doc = ? AND numero = ? AND codprov = ? AND id_renglon = ?"),
                                    {r.desc_art, n.fecha, r.tipo_iva, r.cantidad, porc, almacen, id_ubicacion, n.tipo_doc, numero,
                                     n.codprov, r.id_renglon});
            if (hechas == 0)
                c.ejecutar(QStringLiteral("INSERT INTO rencompra (tipo_doc, numero, codprov, codart, desc_art, tipo_iva, cantidad, precio, "
                                          "porc_iva, fecha, dcto, id_cc, id_cod_alm, id_ubicacion) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, 0, NULL, ?, ?)"),
                           {n.tipo_doc, numero, n.codprov, r.codart, r.desc_art, r.tipo_iva, r.cantidad, porc, n.fecha, almacen,
                            id_ubicacion});
        }
        return numero;
    });
}

void eliminar_renglon_nota(int id_renglon) {
    if (id_renglon <= 0) return;
    conexion().ejecutar(QStringLiteral("DELETE FROM rencompra WHERE id_renglon = ?"), {id_renglon});
}

bool cargar_nota_guardada(const QString& tipo, const QString& numero, const QString& codprov, NotaRecepcion& n) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.*, b.nombre AS nombre_prov, b.direccion AS direccion_prov FROM enccompra a "
                            "INNER JOIN proveedor b ON a.codprov = b.codprov WHERE a.tipo_doc = ? AND a.numero = ? AND a.codprov = ?"),
             {tipo, numero, codprov});
    if (rs.eof()) return false;
    n = NotaRecepcion{};
    n.tipo_doc = tipo;
    n.numero = numero;
    n.codprov = codprov;
    n.fecha = rs.fecha(QStringLiteral("fecha_emision"));
    n.comentarios = rs.texto(QStringLiteral("comentarios"));
    n.nombre = rs.texto(QStringLiteral("nombre_prov"));
    n.tipo = rs.texto(QStringLiteral("tipo"));
    n.codcli = rs.texto(QStringLiteral("codcli"));
    // (the supplier's address on one line: each line break a blank)
    n.direccion = rs.texto(QStringLiteral("direccion_prov"))
                      .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                      .replace(QLatin1Char('\n'), QLatin1Char(' '))
                      .replace(QLatin1Char('\r'), QLatin1Char(' '));
    n.status = documento_ya_inventariado(tipo, numero, codprov, false) ? QStringLiteral("INVENTARIADO")
                                                                        : rs.texto(QStringLiteral("status"));
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT id_renglon, codart, desc_art, tipo_iva, cantidad, id_cod_alm FROM rencompra "
                            "WHERE tipo_doc = ? AND numero = ? AND codprov = ? ORDER BY id_renglon"),
             {tipo, numero, codprov});
    for (; !rs.eof(); rs.siguiente()) {
        RenglonNotaRecepcion r;
        r.id_renglon = rs.entero(QStringLiteral("id_renglon"));
        r.codart = rs.texto(QStringLiteral("codart"));
        r.desc_art = rs.texto(QStringLiteral("desc_art"));
        r.tipo_iva = rs.texto(QStringLiteral("tipo_iva"));
        r.cantidad = rs.doble(QStringLiteral("cantidad"));
        r.almacen = rs.campo(QStringLiteral("id_cod_alm"));
        n.renglones.push_back(r);
    }
    rs.cerrar();
    for (RenglonNotaRecepcion& r : n.renglones)
        if (!r.almacen.isNull()) r.nombre_almacen = buscar_descripcion_almacen(a_entero(r.almacen));
    return true;
}

QString comprobar_inventario_nota(const NotaRecepcion& n, bool& ya_registrado) {
    ya_registrado = false;
    if (n.status.compare(QLatin1String("Anulado"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Documento Anulado no se puede registrar en inventario");
    const QDate inicio = traspaso().fecha_inicio_inventario;
    if (n.fecha < inicio)
        return QStringLiteral("El documento no puede ser inventariado ya que la fecha es menor a ") +
               inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" fecha donde se registro el primer inventario");
    if (n.numero.trimmed().isEmpty() || n.numero == QLatin1String(kNumeroNuevoNota) || n.tipo_doc.trimmed().isEmpty())
        return QStringLiteral("No hay movimientos que inventariar");
    if (!tipo_doc_mueve_inventario(n.tipo_doc)) return QStringLiteral("La serie seleccionada no mueve inventario no se puede inventariar");
    ya_registrado = documento_ya_inventariado(n.tipo_doc, n.numero, n.codprov, false);
    return {};
}

bool reemplazar_proveedor_nota(const QString& tipo, const QString& numero, const QString& codprov_anterior,
                               const QString& codprov_nuevo) {
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&] {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codprov, tipo, codigo, direccion FROM proveedor WHERE codprov = ?"), {codprov_nuevo});
        if (rs.eof()) return false;
        const QVariantList datos{rs.campo(QStringLiteral("direccion")), rs.campo(QStringLiteral("tipo")),
                                 rs.campo(QStringLiteral("codigo")), rs.campo(QStringLiteral("codprov"))};
        rs.cerrar();
        QVariantList v = datos;
        v << codprov_anterior << tipo << numero;
        c.ejecutar(QStringLiteral("UPDATE enccompra SET direccion = ?, tipo = ?, codcli = ?, codprov = ? "
                                  "WHERE codprov = ? AND tipo_doc = ? AND numero = ?"),
                   v);
        // The stock already posted for the note goes with it, so that it is not posted again
        // under the new supplier.
        c.ejecutar(QStringLiteral("UPDATE enc_mov_inv SET mi_cod_prov = ? WHERE mi_cod_prov = ? AND mi_tipo_doc = ? AND mi_nro_fc = ?"),
                   {codprov_nuevo, codprov_anterior, tipo, numero});
        return true;
    });
}

int validar_codigo_art(const QString& codigo, const QString& descripcion) {
    const std::vector<RenglonDocumento>& r = traspaso().renglones_documento;
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i].articulo.toString() == codigo && r[i].descripcion.toString() == descripcion) return int(i);
    return -1;
}

void renglones_notas_marcadas(const std::vector<FilaCompraDiaria>& marcadas, const QString& codprov) {
    Traspaso& t = traspaso();
    t.renglones_documento.clear();
    std::vector<QVariantMap>& origenes = contexto_menu().retenciones_documento;
    origenes.clear();
    for (const FilaCompraDiaria& f : marcadas) {
        t.documento_proveedor = f.codprov;
        t.documento_tipo_pago = f.tipo;
        t.documento_cliente = f.codcli;
        t.documento_dato4 = f.razonsocial;
        t.documento_serie = f.direccion;
        origenes.push_back({{QStringLiteral("tipo"), f.tipo_doc}, {QStringLiteral("numero"), f.numero}, {QStringLiteral("marca"), true}});
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.*, a.cc_compra FROM rencompra r INNER JOIN articulos a ON r.codart = a.codigo "
                                "WHERE r.tipo_doc = ? AND r.numero = ? AND r.codprov = ? ORDER BY r.id_renglon"),
                 {f.tipo_doc, f.numero, codprov});
        for (; !rs.eof(); rs.siguiente()) {
            const QString codigo = rs.texto(QStringLiteral("codart")), descripcion = rs.texto(QStringLiteral("desc_art"));
            const int i = validar_codigo_art(codigo, descripcion);
            if (i >= 0) {
                t.renglones_documento[size_t(i)].cantidad += rs.doble(QStringLiteral("cantidad"));
                t.renglones_documento[size_t(i)].monto =
                    t.renglones_documento[size_t(i)].cantidad * t.renglones_documento[size_t(i)].precio;
                continue;
            }
            RenglonDocumento r;
            r.articulo = codigo;
            r.descripcion = descripcion;
            r.cantidad = rs.doble(QStringLiteral("cantidad"));
            r.precio = rs.doble(QStringLiteral("precio"));
            r.porc_iva = rs.doble(QStringLiteral("porc_iva"));
            r.tipo_iva = rs.campo(QStringLiteral("tipo_iva"));
            r.cod_uni = rs.texto(QStringLiteral("cod_uni"));
            r.cod_aux = rs.texto(QStringLiteral("cod_aux"));
            r.almacen = rs.campo(QStringLiteral("id_cod_alm"));
            r.centro_costo = rs.campo(QStringLiteral("id_cc"));
            r.cuenta = rs.texto(QStringLiteral("cc_compra"));
            r.monto = r.cantidad * r.precio;
            r.articulo_principal = f.tipo_doc + QLatin1Char(';') + f.numero;
            t.renglones_documento.push_back(r);
        }
    }
    t.documento_proveedor = codprov;
    t.renglones_documento.emplace_back();
    origenes.emplace_back();
}

void preparar_compra_con_renglones() {
    Traspaso& t = traspaso();
    t.documento_mov = QStringLiteral("FI");
    t.documento_tipo.clear();
    t.documento_numero.clear();
    t.reporte_desde_grid = true;
    t.reporte_origen = true;
    t.reporte_modo = 0;
    contexto_menu().modo_consulta = 0;
}

double verificar(const QString& tipo, const QString& numero, const QString& codprov) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT COALESCE(SUM(cantidad), 0) FROM rencompra WHERE tipo_doc = ? AND numero = ? AND codprov = ?"),
             {tipo, numero, codprov});
    const double lineas = rs.eof() ? 0 : a_doble(rs.campo(0));
    rs.cerrar();
    rs.abrir(QStringLiteral("SELECT COALESCE(SUM(d.mid_cantidad), 0) FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_id_mov = e.mi_id "
                            "AND d.mid_cod_alm = e.mi_cod_alm AND d.mid_tipo_mov = e.mi_tipo_mov WHERE e.mi_tipo_doc = ? AND "
                            "e.mi_nro_fc = ? AND e.mi_cod_prov = ? AND (e.mi_status IS NULL OR e.mi_status <> 'ANULADO')"),
             {tipo, numero, codprov});
    return lineas - (rs.eof() ? 0 : a_doble(rs.campo(0)));
}

}  // namespace morvel
