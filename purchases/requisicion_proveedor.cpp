#include "purchases/requisicion_proveedor.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/ajustes_empresa.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/precios.h"
#include "core/negocio/solicitudes.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/base64.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "purchases/requisiciones.h"

#include <QHash>

#include <algorithm>

namespace morvel {

namespace {

QStringList sin_repetir(const QStringList& l) {
    QStringList r;
    QSet<QString> vistos;
    for (const QString& s : l)
        if (!vistos.contains(s)) vistos.insert(s), r << s;
    return r;
}

const QColor kGris(192, 192, 192);

void texto_fijo(Hoja& h, int c, int f, const QString& t, int tamano = 8) {
    escribir_celda_texto(h, c, f, t, true, tamano, true, false, false, false);
}

// The conditions of the supplier requisition list on header e.
QString condiciones_lista(const FiltrosReqProveedor& f, QVariantList& v) {
    QString w = QStringLiteral(" WHERE e.ens_req > 0");
    if (!f.codprov.trimmed().isEmpty()) w += QStringLiteral(" AND e.ens_codprov = ?"), v << f.codprov.trimmed();
    if (!f.status.trimmed().isEmpty()) w += QStringLiteral(" AND e.ens_status = ?"), v << f.status.trimmed();
    if (f.desde.isValid()) w += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.ens_fecha"), QStringLiteral(">="), f.desde, v);
    if (f.hasta.isValid()) w += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.ens_fecha"), QStringLiteral("<="), f.hasta, v);
    return w;
}

QString sin_saltos(const QString& t) {
    QString r = t;
    return r.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

bool lee_numero(const Hoja& h, int c, int f, double& valor) {
    if (h.tipo(c, f) == TipoCelda::Numero) {
        valor = h.numero(c, f);
        return true;
    }
    const QString t = h.texto(c, f).trimmed();
    if (t.isEmpty()) return false;
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

}  // namespace

// ---- supplier record

ProveedorRequisicion ProveedorRequisicion::desde_texto(const QString& texto) {
    const QStringList p = texto.split(QLatin1Char(';'));
    ProveedorRequisicion r;
    QString* campos[] = {&r.codprov, &r.tipo, &r.rif, &r.nombre, &r.direccion, &r.telefonos};
    for (int i = 0; i < 6; ++i) *campos[i] = p.value(i);
    // the comment is the rest: a comment may hold ";"
    r.comentario = p.size() > 6 ? p.mid(6).join(QLatin1Char(';')) : QString();
    return r;
}

QString ProveedorRequisicion::texto() const {
    return QStringList{codprov, tipo, rif, nombre, direccion, telefonos, comentario}.join(QLatin1Char(';'));
}

bool registro_sin_proveedor(const QString& texto) { return texto.startsWith(QLatin1String(";;;;;")); }

QStringList nombres_vistas_propuesta() {
    return {QStringLiteral("Requisición"), QStringLiteral("Solo Productos Comprados"), QStringLiteral("Solo Tipo de Artículos"),
            QStringLiteral("Solo Clasificación"), QStringLiteral("Todos los Artículos")};
}

// ---- load, save, annulment

double cantidad_requisicion(const QString& articulo, int requisicion) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT req_cantidad FROM requisicion WHERE req_id = ? AND req_art = ?"), {requisicion, articulo});
    return rs.eof() ? 0 : a_doble(rs.campo(0));
}

CargaReqProveedor cargar_requisicion_proveedor(const QString& codprov, int requisicion, VistaPropuesta vista,
                                               const QStringList* articulos) {
    CargaReqProveedor r;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT r.res_id, r.res_art, r.res_desart, r.res_cantidad, r.id_renglon, u.uni_des, "
                                "e.ens_comen, e.ens_fecha, e.ens_status FROM ren_solicitud r INNER JOIN enc_solicitud e ON "
                                "r.res_id = e.ens_id INNER JOIN articulos a ON r.res_art = a.codigo LEFT JOIN unidad u ON "
                                "u.uni_id = a.cod_uni WHERE e.ens_codprov = ? AND e.ens_req = ? AND e.ens_status <> 'ANULADO' "
                                "ORDER BY r.res_id, r.id_renglon"),
                 {codprov.trimmed(), requisicion});
        for (; !rs.eof(); rs.siguiente()) {
            r.guardada = true;
            r.id = rs.entero(QStringLiteral("res_id"));
            r.comentario = rs.texto(QStringLiteral("ens_comen"));
            r.status = rs.texto(QStringLiteral("ens_status"));
            r.fecha = rs.fecha(QStringLiteral("ens_fecha"));
            LineaReqProveedor l;
            l.codigo = rs.texto(QStringLiteral("res_art"));
            l.descripcion = rs.texto(QStringLiteral("res_desart"));
            l.unidad = rs.texto(QStringLiteral("uni_des"));
            l.cantidad = rs.doble(QStringLiteral("res_cantidad"));
            l.id_renglon = rs.entero(QStringLiteral("id_renglon"));
            r.lineas.push_back(l);
        }
    }
    if (r.guardada) return r;

    const QString base = QStringLiteral("SELECT DISTINCT a.codigo, a.descripcion, u.uni_des FROM articulos a ");
    const QString unidad = QStringLiteral(" LEFT JOIN unidad u ON u.uni_id = a.cod_uni");
    const QStringList lista = articulos ? sin_repetir(*articulos) : QStringList();
    QString sql;
    QVariantList v;
    switch (vista) {
    case VistaPropuesta::Requisicion:
        return r;
    case VistaPropuesta::Comprados:
        sql = base + QStringLiteral("INNER JOIN rencompra rc ON rc.codart = a.codigo") + unidad + QStringLiteral(" WHERE 1 = 1");
        if (articulos) sql += QStringLiteral(" AND a.codigo") + marcadores_en(int(lista.size())), v << valores_texto(lista);
        if (!codprov.trimmed().isEmpty()) sql += QStringLiteral(" AND rc.codprov = ?"), v << codprov.trimmed();
        break;
    case VistaPropuesta::TipoArticulos:
    case VistaPropuesta::Clasificacion: {
        if (!articulos) return r;
        const QString col = vista == VistaPropuesta::TipoArticulos ? QStringLiteral("gruart") : QStringLiteral("cla_id");
        sql = base + unidad + QStringLiteral(" WHERE a.codigo") + marcadores_en(int(lista.size())) + QStringLiteral(" AND a.") +
              col + QStringLiteral(" IN (SELECT a2.") + col +
              QStringLiteral(" FROM articulos a2 INNER JOIN rencompra rc ON rc.codart = a2.codigo WHERE rc.codprov = ?)");
        v << valores_texto(lista) << codprov.trimmed();
        break;
    }
    case VistaPropuesta::Todos:
        if (!articulos) return r;
        sql = base + unidad + QStringLiteral(" WHERE a.codigo") + marcadores_en(int(lista.size()));
        v << valores_texto(lista);
        break;
    }
    Recordset rs;
    rs.abrir(sql + QStringLiteral(" ORDER BY a.codigo"), v);
    for (; !rs.eof(); rs.siguiente()) {
        LineaReqProveedor l;
        l.codigo = rs.texto(QStringLiteral("codigo"));
        l.descripcion = rs.texto(QStringLiteral("descripcion"));
        l.unidad = rs.texto(QStringLiteral("uni_des"));
        l.cantidad = cantidad_requisicion(l.codigo, requisicion);
        r.lineas.push_back(l);
    }
    return r;
}

int guardar_requisicion_proveedor(const GuardarReqProveedor& d, const QObject* formulario) {
    Conexion& c = conexion();
    const QString comentario = texto_columna(d.comentario);
    const QString codprov = d.codprov.trimmed();
    // (the supplier is stored as typed: the form asks only for its code and name)
    // the ticked lines' articles, each at its grid row (the refusal names the row the user sees)
    QStringList articulos;
    for (qsizetype i = 0; i < qsizetype(d.lineas.size()); ++i) {
        const LineaReqProveedor& l = d.lineas[size_t(i)];
        if (!l.sel) continue;
        const qsizetype fila = l.fila > 0 ? l.fila : i + 1;
        while (articulos.size() < fila) articulos << QString();
        articulos[fila - 1] = l.codigo;
    }
    exigir(revisar_articulos_renglones(c, articulos, QStringLiteral("fpGrid"), true));
    return unidad_de_trabajo(c, [&] {
        const int id = escribir_encabezado_solicitud(d.id, d.fecha, 0, 0, comentario, codprov, d.requisicion);
        registrar_auditoria((d.id == 0 ? QStringLiteral("Registró") : QStringLiteral("Actualizó")) +
                                QStringLiteral(" la requisición nro ") + QString::number(id) +
                                QStringLiteral(" asociada la requisición interna nro ") + QString::number(d.requisicion) +
                                QStringLiteral(" del  proveedor ") + d.nombre_proveedor,
                            formulario);
        c.ejecutar(QStringLiteral("DELETE FROM ren_solicitud WHERE res_id = ?"), {id});
        for (const LineaReqProveedor& l : d.lineas) {
            if (!l.sel || l.codigo.trimmed().isEmpty() || l.descripcion.trimmed().isEmpty()) continue;
            Recordset u;
            u.abrir(QStringLiteral("SELECT uni_id FROM unidad WHERE uni_des = ?"), {l.unidad.trimmed()});
            const int unidad = u.eof() ? 0 : a_entero(u.campo(0));
            escribir_renglon_solicitud(0, id, l.codigo, l.descripcion, unidad, l.cantidad, 0, 0);
            c.ejecutar(QStringLiteral("UPDATE requisicion SET req_status = 'EN PROCESO' WHERE req_id = ? AND req_art = ?"),
                       {d.requisicion, l.codigo});
        }
        return id;
    });
}

void anular_requisicion_proveedor(int id, int requisicion, const QString& nombre_proveedor, const QObject* formulario) {
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = 'ANULADO' WHERE ens_id = ?"), {id});
        c.ejecutar(QStringLiteral("UPDATE ren_solicitud SET res_cantidad = 0 WHERE res_id = ?"), {id});
        registrar_auditoria(QStringLiteral("Anuló la requisición nro ") + QString::number(id) +
                                QStringLiteral(" asociada la requisición interna nro ") + QString::number(requisicion) +
                                QStringLiteral(" del  proveedor ") + nombre_proveedor,
                            formulario);
    });
}

// ---- printout, digital requisition, purchase order

int preparar_hoja_requisicion(Hoja& h, const DatosHojaRequisicion& d) {
    h.limpiar();
    h.set_filas(12);
    h.set_columnas(8);
    h.set_encabezados_visibles(false);
    h.modificar_estilo(Rango{1, 5, 8, 5}, [](EstiloCelda& e) { e.color_fondo = kGris; });
    texto_fijo(h, 1, 6, QStringLiteral("RIF"));
    texto_fijo(h, 7, 6, QStringLiteral("Fecha"));
    texto_fijo(h, 1, 7, QStringLiteral("Nombre"));
    texto_fijo(h, 1, 8, QStringLiteral("Dirección"));
    texto_fijo(h, 1, 9, QStringLiteral("Teléfonos"));
    const std::pair<int, const char*> titulos[] = {{1, "Código"}, {2, "Descripción"}, {7, "Unidad"}, {8, "Cantidad"}};
    for (const auto& [c, t] : titulos) texto_fijo(h, c, 12, QString::fromUtf8(t));
    h.modificar_estilo(Rango{1, 12, 8, 12}, [](EstiloCelda& e) { e.color_fondo = kGris; });
    h.set_bordes(Rango{1, 12, 8, 12}, EstiloBorde::Fino);

    const AjustesEmpresa& em = empresa();
    texto_fijo(h, 1, 2, em.empresa_rif + QLatin1Char(' ') + em.empresa_razon_social, 9);
    texto_fijo(h, 1, 3, em.empresa_dir_fiscal, 9);
    texto_fijo(h, 1, 5, QStringLiteral("REQUISICIÓN NRO ") + QString::number(d.id), 9);
    texto_fijo(h, 2, 6, d.proveedor.tipo + QLatin1Char(' ') + d.proveedor.rif);
    texto_fijo(h, 8, 6, d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    texto_fijo(h, 2, 7, d.proveedor.nombre);
    texto_fijo(h, 2, 8, d.proveedor.direccion);
    texto_fijo(h, 2, 9, d.proveedor.telefonos);
    int n = 0;
    for (const LineaReqProveedor& l : d.lineas) {
        if (l.codigo.isEmpty() || l.descripcion.isEmpty()) continue;
        agregar_fila_hoja(h);
        const int f = h.filas();
        texto_fijo(h, 1, f, l.codigo);
        texto_fijo(h, 2, f, l.descripcion);
        texto_fijo(h, 7, f, l.unidad);
        escribir_celda_numero(h, 8, f, l.cantidad, true, 8, true, false);
        ++n;
    }
    const int ultima = h.filas();
    agregar_fila_hoja(h);
    texto_fijo(h, 1, h.filas(), QStringLiteral("Total productos (") + QString::number(n) + QLatin1Char(')'));
    if (!d.comentario.isEmpty()) {
        for (int i = 0; i < 3; ++i) agregar_fila_hoja(h);
        const int f = h.filas();
        h.unir(1, f, 8, 1);
        escribir_celda_texto(h, 1, f, d.comentario, true, 10, true, true, true, false);
        h.set_alto_fila(f, std::max(Hoja::alto_predeterminado, h.alto_necesario_fila(f)));
    }
    return ultima;
}

QString texto_numero_envio(double valor) {
    const QString n = QString::number(std::abs(valor), 'g', 15);
    return (valor < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + n;
}

QString servidor_requisicion_digital() {
    return leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("RequisicionDigital"), QStringLiteral("Servidor"),
                       QStringLiteral("https://servicios.morvel.com.ve"))
        .toString()
        .trimmed();
}

QString direccion_requisicion_digital(const QString& servidor, const Hoja& h, int ultima_fila, const QString& email_usuario,
                                      const QString& email_proveedor, const QString& numero, const QString& comentario) {
    QString envios;
    for (int f = 13; f <= ultima_fila; ++f) {
        double cantidad = 0;
        if (!lee_numero(h, 8, f, cantidad)) continue;
        QString linea;
        for (int c = 1; c <= 8; ++c) {
            const QString t = h.texto(c, f);
            if (t.isEmpty()) continue;
            double v = 0;
            linea += (lee_numero(h, c, f, v) ? texto_numero_envio(v) : t) + QLatin1Char(';');
        }
        if (!linea.isEmpty()) envios += QStringLiteral("&envio[]=") + codificar_base64(linea);
    }
    if (envios.isEmpty()) return {};
    const AjustesEmpresa& em = empresa();
    QString rif = em.empresa_rif;
    rif.remove(QLatin1Char(' '));
    const QStringList serie{h.texto(1, 5), h.texto(8, 6), rif, em.empresa_razon_social, em.empresa_dir_fiscal,
                            h.texto(2, 6), h.texto(2, 7), h.texto(2, 8), h.texto(2, 9), QStringLiteral("3"),
                            em.empresa_telefonos};
    QString serie_texto;
    for (const QString& s : serie) serie_texto += s + QLatin1Char(';');
    const QString param1 = email_usuario + QLatin1Char(';') + email_proveedor + QStringLiteral(";Requisición Nro.") + numero +
                           QLatin1Char(';');
    QString base = servidor;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base + QStringLiteral("/semail/?param1=") + codificar_base64(param1) + QLatin1Char('&') + envios +
           QStringLiteral("&serie=") + codificar_base64(serie_texto) + QStringLiteral("&nota=") +
           codificar_base64(comentario + QLatin1Char(';'));
}

std::vector<RenglonDocumento> renglones_orden_compra(int id, const QSet<QString>& marcados, const QDate& fecha) {
    std::vector<RenglonDocumento> r;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT r.res_art, r.res_desart, r.res_cantidad, a.cc_compra, a.tipoiva, a.cod_uni, a.cod_alm, "
                            "a.multiplo FROM ren_solicitud r INNER JOIN articulos a ON r.res_art = a.codigo WHERE r.res_id = ? "
                            "ORDER BY r.id_renglon"),
             {id});
    for (; !rs.eof(); rs.siguiente()) {
        const QString art = rs.texto(QStringLiteral("res_art"));
        if (!marcados.contains(art)) continue;
        RenglonDocumento l;
        l.articulo = art;
        l.descripcion = rs.texto(QStringLiteral("res_desart"));
        l.cantidad = rs.doble(QStringLiteral("res_cantidad"));
        l.precio = ultimo_precio_compra(art);
        const QString letra = rs.texto(QStringLiteral("tipoiva"));
        l.tipo_iva = letra;
        l.porc_iva = porcentaje_iva_vigente(letra, fecha);
        l.cod_uni = l.cod_aux = rs.texto(QStringLiteral("cod_uni"));
        l.almacen = rs.campo(QStringLiteral("cod_alm"));
        l.cuenta = rs.texto(QStringLiteral("cc_compra"));
        l.multiplo = rs.doble(QStringLiteral("multiplo"));
        l.monto = l.cantidad * l.precio;
        r.push_back(l);
    }
    return r;
}

// ---- list of supplier requisitions

QString estado_requisicion_proveedor(const QString& guardado, double solicitado, double comprado) {
    if (guardado == QLatin1String("CERRADO")) return guardado;
    if (comprado == 0) return guardado;
    // the two quantities as the list shows them
    if (numero_editable(solicitado) == numero_editable(comprado)) return QStringLiteral("PROCESADO");
    return QStringLiteral("EN PROCESO");
}

std::vector<FilaReqProveedor> listar_requisiciones_proveedor(const FiltrosReqProveedor& f) {
    QVariantList v;
    const QString w = condiciones_lista(f, v);
    QHash<int, double> comprado;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.req_id, SUM(r.cantidad) FROM rencompra r INNER JOIN enccompra e ON e.codprov = r.codprov "
                                "AND e.numero = r.numero AND e.tipo_doc = r.tipo_doc WHERE e.req_id > 0 GROUP BY e.req_id"));
        for (; !rs.eof(); rs.siguiente()) comprado.insert(a_entero(rs.campo(0)), a_doble(rs.campo(1)));
    }
    std::vector<FilaReqProveedor> filas;
    std::vector<bool> cambiados;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.ens_id, e.ens_codprov, e.ens_fecha, e.ens_status, e.ens_req, e.ens_comen, p.nombre, "
                                "p.tipo, p.codigo, p.tel1, p.tel2, p.direccion, (SELECT SUM(r.res_cantidad) FROM ren_solicitud r "
                                "WHERE r.res_id = e.ens_id) AS solicitado FROM enc_solicitud e INNER JOIN proveedor p ON "
                                "e.ens_codprov = p.codprov") +
                     w + QStringLiteral(" ORDER BY e.ens_id"),
                 v);
        for (; !rs.eof(); rs.siguiente()) {
            FilaReqProveedor r;
            r.numero = rs.entero(QStringLiteral("ens_id"));
            r.codprov = rs.texto(QStringLiteral("ens_codprov"));
            r.nombre = rs.texto(QStringLiteral("nombre"));
            r.fecha = rs.fecha(QStringLiteral("ens_fecha"));
            r.solicitado = rs.doble(QStringLiteral("solicitado"));
            r.comprado = comprado.value(r.numero);
            r.status = estado_requisicion_proveedor(rs.texto(QStringLiteral("ens_status")), r.solicitado, r.comprado);
            r.requisicion = rs.entero(QStringLiteral("ens_req"));
            r.proveedor = QStringList{r.codprov,
                                      rs.texto(QStringLiteral("tipo")), rs.texto(QStringLiteral("codigo")), r.nombre,
                                      sin_saltos(rs.texto(QStringLiteral("direccion"))),
                                      rs.texto(QStringLiteral("tel1")) + QStringLiteral(" / ") + rs.texto(QStringLiteral("tel2")),
                                      rs.texto(QStringLiteral("ens_comen"))}
                              .join(QLatin1Char(';'));
            cambiados.push_back(r.status != rs.texto(QStringLiteral("ens_status")));
            filas.push_back(r);
        }
    }
    // Rows whose status is unchanged would be written with the value they hold: only the others are.
    Conexion& c = conexion();
    if (std::find(cambiados.begin(), cambiados.end(), true) != cambiados.end())
        unidad_de_trabajo(c, [&] {
            // one statement per new status and block of requisitions
            QStringList estados;
            QHash<QString, QVariantList> numeros;
            for (size_t i = 0; i < filas.size(); ++i)
                if (cambiados[i]) {
                    if (!numeros.contains(filas[i].status)) estados << filas[i].status;
                    numeros[filas[i].status] << filas[i].numero;
                }
            for (const QString& estado : estados) {
                const QVariantList& n = numeros[estado];
                for (qsizetype inicio = 0; inicio < n.size(); inicio += 500) {
                    const QVariantList bloque = n.mid(inicio, 500);
                    c.ejecutar(QStringLiteral("UPDATE enc_solicitud SET ens_status = ? WHERE ens_id") + marcadores_en(int(bloque.size())),
                               QVariantList{estado} + bloque);
                }
            }
        });
    return filas;
}

void preparar_reporte_requisiciones_proveedor(Hoja& h, const FiltrosReqProveedor& f, const QDate& hoy) {
    dimensionar_hoja_reporte(h, 0, 10);
    dimensionar_hoja_reporte(h, 5, 10);
    preparar_encabezado_reporte(h, QStringLiteral("Solicitudes Internas al ") + hoy.toString(QStringLiteral("dd/MM/yyyy")), 10,
                                false, 0, 0, 0, 0, false, 2);
    h.set_ancho_columna(2, 30.5);
    h.set_ancho_columna(3, 0);
    h.ocultar_columna(3);
    h.set_ancho_columna(4, 11.75);
    h.set_ancho_columna(5, 24.5);
    h.set_ancho_columna(6, 10.12);
    h.set_filas_fijas(6);
    agregar_fila_hoja(h);
    const int ft = h.filas();
    const QStringList titulos{QStringLiteral("ID Sol"),   QStringLiteral("Trabajador"), QStringLiteral("Departamento"),
                              QStringLiteral("Código"),   QStringLiteral("Artículo"),   QStringLiteral("Fecha"),
                              QStringLiteral("Status"),   QStringLiteral("Solicitado"), QStringLiteral("Despachado"),
                              QStringLiteral("Saldo")};
    for (int c = 0; c < titulos.size(); ++c) escribir_celda_texto(h, c + 1, ft, titulos[c], true, 8, true, false, false, true);

    QHash<QString, double> comprado;
    {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT e.req_id, r.codart, SUM(r.cantidad) FROM rencompra r INNER JOIN enccompra e ON "
                                "e.codprov = r.codprov AND e.numero = r.numero AND e.tipo_doc = r.tipo_doc WHERE e.req_id > 0 "
                                "GROUP BY e.req_id, r.codart"));
        for (; !rs.eof(); rs.siguiente())
            comprado.insert(a_texto(rs.campo(0)) + QLatin1Char('|') + a_texto(rs.campo(1)).toUpper(), a_doble(rs.campo(2)));
    }
    QVariantList v;
    const QString w = condiciones_lista(f, v);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT e.ens_id, p.nombre, r.res_art, r.res_desart, e.ens_fecha, e.ens_status, r.res_cantidad FROM "
                            "enc_solicitud e INNER JOIN proveedor p ON e.ens_codprov = p.codprov INNER JOIN ren_solicitud r ON "
                            "r.res_id = e.ens_id") +
                 w + QStringLiteral(" ORDER BY e.ens_id, r.id_renglon"),
             v);
    const int primera = h.filas() + 1;
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int fl = h.filas();
        const int id = rs.entero(QStringLiteral("ens_id"));
        const QString art = rs.texto(QStringLiteral("res_art"));
        const double sol = rs.doble(QStringLiteral("res_cantidad"));
        const double comp = comprado.value(QString::number(id) + QLatin1Char('|') + art.toUpper());
        escribir_celda_texto(h, 1, fl, QString::number(id), false, 8, true, false, false, false);
        escribir_celda_texto(h, 2, fl, rs.texto(QStringLiteral("nombre")) + QLatin1Char(' '), false, 8, true, false, false, false);
        escribir_celda_texto(h, 4, fl, art, false, 8, true, false, false, false);
        escribir_celda_texto(h, 5, fl, rs.texto(QStringLiteral("res_desart")), false, 8, true, false, false, false);
        escribir_celda_texto(h, 6, fl, rs.fecha(QStringLiteral("ens_fecha")).toString(QStringLiteral("dd/MM/yyyy")), false, 8, true,
                             false, false, false);
        escribir_celda_texto(h, 7, fl, rs.texto(QStringLiteral("ens_status")), false, 8, true, false, false, false);
        escribir_celda_numero(h, 8, fl, sol, false, 8, true, false);
        escribir_celda_numero(h, 9, fl, comp, false, 8, true, false);
        escribir_celda_numero(h, 10, fl, sol - comp, false, 8, true, false);
    }
    agregar_fila_hoja(h);
    const int tot = h.filas();
    escribir_celda_texto(h, 7, tot, QStringLiteral("Totales"), true, 8, true, false, false, false);
    for (int c = 8; c <= 10; ++c) {
        escribir_celda_numero(h, c, tot, 0, true, 8, true, false);
        if (tot > primera) {
            const QChar letra(QLatin1Char(char('A' + c - 1)));
            h.escribir_formula(c, tot, QStringLiteral("=SUM(%1%2:%1%3)").arg(letra).arg(primera).arg(tot - 1));
        }
    }
}

}  // namespace morvel
