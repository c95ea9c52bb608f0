// The stock reports of movements: per warehouse, products per warehouse, adjustments of a period,
// stock by lot, exits per vehicle or carrier and the inventory from documents.
#include "inventory/reportes_existencias.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/ui/interfaz.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/hoja_reportes_existencias.h"

#include <vector>

namespace morvel {

using namespace hoja_existencias;

// ---------------------------------------------------------------- movements per warehouse

int llenar_movimientos_almacen(Hoja& h, const FiltroMovimientosAlmacen& f, const std::function<bool()>& avanzar) {
    // The selection on header a, line b and warehouse alm.
    QVariantList vc;
    QString cond;
    if (!f.desde) {
        cond = condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral("<="), f.hasta, vc);
    } else {
        // One call per statement: the values must follow the order of the placeholders.
        cond = condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral(">="), *f.desde, vc);
        cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral("<="), f.hasta, vc);
    }
    if (f.almacen > 0) {
        cond += QStringLiteral(" AND a.mi_cod_alm = ?");
        vc << f.almacen;
    }
    cond += condicion_sede_usuario(QStringLiteral("alm.campus"), vc);
    if (f.movimiento == 1) {
        cond += QStringLiteral(" AND a.mi_tipo_mov = 1");
    } else if (f.movimiento == 2) {
        cond += QStringLiteral(" AND a.mi_tipo_mov = -1");
        if (!f.produccion) cond += QStringLiteral(" AND a.mi_prod = 0");
        if (f.clase_salida > 0) {
            cond += QStringLiteral(" AND a.mi_mov = ?");
            vc << f.clase_salida;
        }
    }
    if (!f.buscar.trimmed().isEmpty()) {
        cond += QStringLiteral(" AND ") + condicion_like(QStringLiteral("a.mi_comentario"));
        vc << patron_contiene(f.buscar.trimmed());
    }
    const QString union_mov = QStringLiteral(
        " FROM alm_art alm INNER JOIN enc_mov_inv a ON alm.id_alm = a.mi_cod_alm INNER JOIN det_mov_inv b ON "
        "a.mi_cod_alm = b.mid_cod_alm AND a.mi_id = b.mid_id_mov AND a.mi_tipo_mov = b.mid_tipo_mov ");

    dimensionar_hoja_reporte(h, 6, 15);
    h.set_filas_fijas(5);
    h.set_columnas_fijas(3);
    for (int c = 13; c <= 15; ++c) h.ocultar_columna(c);
    const QString titulo = QStringLiteral("Movimientos de Inventario ") +
                           (f.desde ? QStringLiteral("por período desde ") + fecha_texto(f.desde) : QStringLiteral("del ")) +
                           QStringLiteral(" al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    preparar_encabezado_reporte(h, titulo, 12, false, 1, 1, 2, 3, false, 2);
    const double anchos[] = {8.75, 27.75, 9.25, 8.33, 11.83, 12.25, 9.83, 11.25, 12.33, 10.33, 12.08};
    for (int c = 1; c <= 11; ++c) h.set_ancho_columna(c, anchos[c - 1]);

    // Articles, the one with the latest movement first.
    QVariantList va = vc;
    QString sql_art = QStringLiteral("SELECT b.mid_cod_art, MAX(c.descripcion) AS descripcion, MAX(c.cod_uni) AS cod_uni, "
                                     "MAX(a.mi_fecha) AS ultima") +
                      union_mov + QStringLiteral("INNER JOIN articulos c ON c.codigo = b.mid_cod_art WHERE ") + cond;
    if (!f.codigo.trimmed().isEmpty()) {
        sql_art += QStringLiteral(" AND b.mid_cod_art = ?");
        va << f.codigo.trimmed();
    }
    sql_art += QStringLiteral(" GROUP BY b.mid_cod_art ORDER BY ultima DESC, MAX(a.mi_id), b.mid_cod_art");

    // The confirmed lines of every article listed, read at once and kept per article (codes as
    // the database compares them), each article's in its own order: entries before exits on the
    // same date.
    const bool mysql = conexion().es_mysql();
    Recordset rs;
    QHash<QString, std::vector<int>> lineas;  // the rows of rs of each article
    {
        QVariantList vm = vc;
        vm << sesion().dialecto_verdadero;
        QString sql_lineas = QStringLiteral("SELECT b.mid_cod_art, a.mi_id, a.mi_cod_alm, a.mi_tipo_mov, a.mi_fecha, a.mi_cod_alm_rel, "
                                            "b.mid_precio_prom, a.mi_comentario, a.mi_tipo_mov * b.mid_cantidad AS mid_cantidad, b.mid_precio, "
                                            "a.mi_tipo_doc, a.mi_nro_fv, a.mi_nro_fc, b.mid_desc_art, b.mid_nro_lote, b.mid_id") +
                             union_mov + QStringLiteral("WHERE ") + cond + QStringLiteral(" AND a.mi_confirmado = ?");
        if (!f.codigo.trimmed().isEmpty()) {
            sql_lineas += QStringLiteral(" AND b.mid_cod_art = ?");
            vm << f.codigo.trimmed();
        }
        rs.abrir(sql_lineas + QStringLiteral(" ORDER BY a.mi_fecha, a.mi_tipo_mov DESC, a.mi_id, a.mi_id_rel, b.mid_id"), vm, true);
        const int p_art = rs.posicion_campo(QStringLiteral("mid_cod_art"));
        for (; !rs.eof(); rs.siguiente()) lineas[clave_codigo_existencia(a_texto(rs.campo(p_art)))].push_back(rs.posicion());
    }
    // the lines' fields by position, looked up once
    const auto en = [&rs](const char* nombre) { return rs.posicion_campo(QLatin1String(nombre)); };
    const int p_tipo = en("mi_tipo_mov"), p_fecha = en("mi_fecha"), p_prom = en("mid_precio_prom"), p_precio = en("mid_precio"),
              p_cantidad = en("mid_cantidad"), p_id = en("mi_id"), p_alm = en("mi_cod_alm"), p_comentario = en("mi_comentario"),
              p_alm_rel = en("mi_cod_alm_rel"), p_tipo_doc = en("mi_tipo_doc"), p_nro_fc = en("mi_nro_fc"), p_nro_fv = en("mi_nro_fv"),
              p_desc = en("mid_desc_art"), p_lote = en("mid_nro_lote"), p_mid = en("mid_id");
    // The opening stock of every article, at the day before "Desde", in one grouped query.
    std::optional<ExistenciasFecha> iniciales;
    if (f.desde) {
        FiltroExistencias fe;
        fe.fecha = f.desde->addDays(-1);
        fe.almacen = f.almacen;
        iniciales = existencias_a_fecha(fe);
    }
    // Warehouse and unit names, read once each.
    QHash<int, QString> almacenes, unidades;
    const auto nombre_almacen = [&](int id) {
        auto it = almacenes.find(id);
        if (it == almacenes.end()) it = almacenes.insert(id, buscar_descripcion_almacen(id));
        return *it;
    };

    static const char centro = 0;  // names the centred change of the sheet's styles
    const QString entrada = QStringLiteral("Entrada"), salida = QStringLiteral("Salida");

    Recordset articulos;
    articulos.abrir(sql_art, va);
    int cantidad = 0;
    for (; !articulos.eof(); articulos.siguiente()) {
        if (avanzar && !avanzar()) break;
        ++cantidad;
        const QString codigo = articulos.texto(QStringLiteral("mid_cod_art"));
        QString unidad = QStringLiteral("No tiene");
        if (!articulos.nulo(QStringLiteral("cod_uni"))) {
            const int id = articulos.entero(QStringLiteral("cod_uni"));
            auto it = unidades.find(id);
            if (it == unidades.end()) it = unidades.insert(id, buscar_descripcion_por_id(id, QStringLiteral("unidad")));
            unidad = *it;
        }
        // Title and headings.
        int r = h.filas();
        const int fila_titulo = r;
        h.escribir_texto(1, r, codigo + QLatin1Char(' ') + articulos.texto(QStringLiteral("descripcion")));
        negrita(h, Rango{1, r, 15, r});
        h.unir(1, r, 3, 1);
        agregar_fila_hoja(h);
        r = h.filas();
        const QStringList titulos = {QStringLiteral("Movimiento"),        QStringLiteral("Almacén"),   QStringLiteral("Comentarios"),
                                     QStringLiteral("Fecha"),             QStringLiteral("Tipo Mov."), QStringLiteral("Unidad"),
                                     QStringLiteral("Transferencia con"), QStringLiteral("Documento"), QStringLiteral("Cantidad"),
                                     QStringLiteral("Existencia"),        QStringLiteral("Valor Unitario"), QStringLiteral("Total")};
        for (int c = 1; c <= 12; ++c) h.escribir_texto(c, r, titulos[c - 1]);
        h.modificar_estilo(Rango{9, r, 12, r}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        h.set_ancho_columna(3, f.comentarios ? 15 : 0);
        negrita(h, Rango{1, r, 12, r}, kPlata);
        agregar_fila_hoja(h);

        // Confirmed lines, entries before exits on the same date.
        double existencia = 0, valor = 0;
        bool primera = true;
        for (const int l : lineas.value(clave_codigo_existencia(codigo))) {
            rs.ir_a(l);
            if (primera) {
                primera = false;
                if (iniciales) existencia = iniciales->existencia(codigo);
                escribir_celda_texto(h, 7, fila_titulo, QStringLiteral("Saldo Inicial"), true, 8, false, false, false, false);
                escribir_celda_numero(h, 8, fila_titulo, existencia, true, 8, false, false);
            }
            const int tipo = a_entero(rs.campo(p_tipo));
            const QDate fecha = a_fecha(rs.campo(p_fecha));
            double costo = a_doble(rs.campo(p_prom));
            if (costo == 0 || tipo == 1) costo = a_doble(rs.campo(p_precio));
            if (tipo != 1 && costo == 0) costo = costo_promedio_anterior(codigo, fecha, 0, 0, 0, false, 0);
            const double q = a_doble(rs.campo(p_cantidad));
            r = h.filas();
            h.escribir_texto(1, r, QString::number(a_entero(rs.campo(p_id))));
            h.modificar_estilo(1, r, &centro, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
            h.escribir_texto(2, r, nombre_almacen(a_entero(rs.campo(p_alm))));
            h.escribir_texto(3, r, a_texto(rs.campo(p_comentario)));
            h.escribir_texto(4, r, fecha_dma(fecha));
            h.escribir_texto(5, r, tipo == 1 ? entrada : salida);
            h.escribir_texto(6, r, unidad);
            const QVariant alm_rel = rs.campo(p_alm_rel);
            if (!alm_rel.isNull()) h.escribir_texto(7, r, nombre_almacen(a_entero(alm_rel)));
            const QVariant tipo_doc = rs.campo(p_tipo_doc);
            if (!tipo_doc.isNull()) {
                QString numero_doc;
                const QVariant fc = rs.campo(p_nro_fc), fv = rs.campo(p_nro_fv);
                if (!fc.isNull()) numero_doc = a_texto(fc);
                else if (!fv.isNull()) numero_doc = a_texto(fv);
                if (!numero_doc.isEmpty()) h.escribir_texto(8, r, a_texto(tipo_doc) + QLatin1Char(' ') + numero_doc);
            }
            existencia += q;
            numero(h, 9, r, q);
            numero(h, 10, r, existencia);
            numero(h, 11, r, costo);
            numero(h, 12, r, costo * q);
            valor += q * costo;
            h.escribir_texto(13, r, a_texto(rs.campo(p_desc)));
            h.escribir_texto(14, r, a_texto(rs.campo(p_lote)));
            h.escribir_numero_entero(15, r, a_entero(rs.campo(p_mid)));
            agregar_fila_hoja(h);
        }
        // Closing row.
        r = h.filas();
        h.escribir_texto(8, r, QStringLiteral("Saldo final"));
        numero(h, 9, r, existencia);
        numero(h, 12, r, valor);
        negrita(h, Rango{8, r, 12, r}, kLuz3d);
        agregar_fila_hoja(h);
    }
    articulos.cerrar();
    return cantidad;
}

void corregir_lote_movimiento(int mid_id, const QString& lote) {
    conexion().ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = ? WHERE mid_id = ?"), {lote, mid_id});
}

// ---------------------------------------------------------------- products per warehouse

int llenar_productos_por_almacen(Hoja& h, const FiltroProductosAlmacen& f, const std::function<bool()>& avanzar) {
    // Article condition on alias a.
    QVariantList va;
    QString cond_art;
    if (!f.grupo.isEmpty()) {
        cond_art = QStringLiteral(" AND a.gruart = ?");
        va << f.grupo;
    } else if (!f.codigo.trimmed().isEmpty()) {
        cond_art = QStringLiteral(" AND a.codigo = ?");
        va << f.codigo.trimmed();
    }
    if (f.movimientos == 1) cond_art += QStringLiteral(" AND a.venta <> 0");
    if (f.movimientos == 2) cond_art += QStringLiteral(" AND a.venta = 0");

    // The warehouse columns.
    QVariantList vw;
    QString sql_alm;
    if (f.almacen > 0) {
        sql_alm = QStringLiteral("SELECT id_alm, desc_alm FROM alm_art WHERE id_alm = ?");
        vw << f.almacen;
    } else if (!f.codigo.trimmed().isEmpty() || !f.grupo.isEmpty()) {
        sql_alm = QStringLiteral("SELECT alm.id_alm, MAX(alm.desc_alm) AS desc_alm FROM det_mov_inv d INNER JOIN enc_mov_inv e ON "
                                 "e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
                                 "INNER JOIN alm_art alm ON alm.id_alm = e.mi_cod_alm INNER JOIN articulos a ON a.codigo = "
                                 "d.mid_cod_art WHERE d.mid_cantidad <> 0 AND ") +
                  condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.fecha, vw);
        if (!f.codigo.trimmed().isEmpty()) {
            sql_alm += QStringLiteral(" AND a.codigo = ?");
            vw << f.codigo.trimmed();
        } else {
            sql_alm += QStringLiteral(" AND a.gruart = ?");
            vw << f.grupo;
        }
        sql_alm += condicion_sede_usuario(QStringLiteral("alm.campus"), vw);
        sql_alm += QStringLiteral(" GROUP BY alm.id_alm HAVING ROUND(SUM(e.mi_tipo_mov * d.mid_cantidad), 2) <> 0 ORDER BY alm.id_alm");
    } else {
        sql_alm = QStringLiteral("SELECT id_alm, desc_alm FROM alm_art alm WHERE 1 = 1") +
                  condicion_sede_usuario(QStringLiteral("alm.campus"), vw) + QStringLiteral(" ORDER BY id_alm");
    }
    // A failing read of the columns is told and the report goes on with the columns read so far.
    std::vector<int> almacenes;
    QStringList nombres;
    try {
        Recordset rs;
        rs.abrir(sql_alm, vw);
        for (; !rs.eof(); rs.siguiente()) {
            almacenes.push_back(rs.entero(QStringLiteral("id_alm")));
            nombres << rs.texto(QStringLiteral("desc_alm")).toUpper();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    const int columnas = 4 + int(almacenes.size());
    dimensionar_hoja_reporte(h, 6, columnas);
    h.set_filas_fijas(6);
    h.set_columnas_fijas(4);
    preparar_encabezado_reporte(h,
                                QStringLiteral("INVENTARIO AL ") + f.fecha.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" MÉTODO UTILIZADO ") +
                                    (f.peps ? QStringLiteral("PEPS (FIFO)") : QStringLiteral("PROMEDIO")),
                                columnas, false, 1, 1, 2, 3, false, 2);
    titulos_existencias(h, TitulosExistencias::ProductosAlmacen);
    for (int i = 0; i < int(almacenes.size()); ++i) {
        h.escribir_texto(5 + i, 6, nombres[i]);
        h.set_ancho_columna(5 + i, 20);
    }
    negrita(h, Rango{1, 6, columnas, 6}, kPlata);

    // Stock per article and warehouse at the date, one grouped query.
    FiltroExistencias fe;
    fe.fecha = f.fecha;
    fe.por_almacen = true;
    if (f.grupo.isEmpty() && !f.codigo.trimmed().isEmpty()) fe.articulos = QStringList{f.codigo.trimmed()};
    fe.grupo = f.grupo;
    const ExistenciasFecha existencias = existencias_a_fecha(fe);

    // The articles moved (in the chosen warehouse, in the user's branch), once each.
    QVariantList vc;
    // Each article's lines are looked up through their index on the article, up to the first one
    // found, rather than every line joined and grouped (a subquery of one row, which MariaDB runs
    // per article; an EXISTS it would turn into a join of all the lines).
    QString sql = QStringLiteral("SELECT a.codigo, a.descripcion, un.uni_des FROM articulos a LEFT JOIN unidad un ON un.uni_id = "
                                 "a.cod_uni WHERE (SELECT 1 FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_id = "
                                 "d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN "
                                 "alm_art alm ON alm.id_alm = e.mi_cod_alm WHERE d.mid_cod_art = a.codigo");
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        vc << f.almacen;
    }
    sql += condicion_sede_usuario(QStringLiteral("alm.campus"), vc) + QStringLiteral(" LIMIT 1) IS NOT NULL") + cond_art;
    vc += va;
    sql += QStringLiteral(" ORDER BY a.codigo");
    // Each article's total over its warehouses (in the chosen one only), its rows summed in order;
    // codes compared without letter case.
    QHash<QString, double> totales;
    for (const ExistenciaFecha& x : existencias.filas())
        if (f.almacen == 0 || x.almacen == f.almacen) totales[x.codigo.toCaseFolded()] += x.existencia;
    Recordset rs;
    rs.abrir(sql, vc);
    int fila = 7;
    for (; !rs.eof(); rs.siguiente()) {
        if (avanzar && !avanzar()) break;
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        const double total = totales.value(codigo.toCaseFolded());
        // (compared at the five decimals a line's quantity holds: lines that bring the stock back
        // to 0 leave a residue in the last bits, of a sign that depends on the order they were
        // added in, which the read of every article and that of one code do not share)
        if (!(redondear(total, 5) > 0) && !f.incluir_cero) continue;
        h.set_filas(fila);
        QString unidad = rs.texto(QStringLiteral("uni_des")).trimmed();
        if (unidad.isEmpty()) unidad = QStringLiteral("No tiene");
        h.escribir_numero_entero(1, fila, fila - 6);
        h.escribir_texto(2, fila, codigo);
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(4, fila, unidad);
        for (int i = 0; i < int(almacenes.size()); ++i) numero(h, 5 + i, fila, existencias.existencia(codigo, almacenes[size_t(i)]));
        ++fila;
    }
    rs.cerrar();
    std::vector<int> sumas;
    for (int c = 5; c <= columnas; ++c) sumas.push_back(c);
    fila_total_general(h, fila, 3, sumas, QStringLiteral("#,##0.00"), 4, columnas);
    return fila - 7;
}

// ---------------------------------------------------------------- adjustments of a period

int llenar_ajustes_periodo(Hoja& h, const FiltroAjustesPeriodo& f, const std::function<bool()>& avanzar) {
    const QString& mascara = empresa().formato_numero;
    dimensionar_hoja_reporte(h, 6, 9);
    preparar_encabezado_reporte(h, QStringLiteral("INVENTARIO AL ") + fecha_texto(f.hasta) + QStringLiteral(" ALMACÉN ") + f.almacen_texto,
                                9, false, 1, 1, 2, 3, false, 2);
    titulos_existencias(h, TitulosExistencias::AjustesPeriodo);

    QVariantList v;
    QString sql = QStringLiteral(
        "SELECT e.codigo, e.descripcion, e.marca, un.uni_des, a.mi_fecha, b.mid_existencia, b.mid_ajuste, "
        "a.mi_tipo_mov * b.mid_cantidad AS ajuste FROM det_mov_inv b INNER JOIN enc_mov_inv a ON a.mi_id = b.mid_id_mov AND "
        "a.mi_cod_alm = b.mid_cod_alm AND a.mi_tipo_mov = b.mid_tipo_mov INNER JOIN ubicacion c ON c.id_ubicacion = "
        "b.mid_id_ubicacion INNER JOIN articulos e ON e.codigo = b.mid_cod_art LEFT JOIN unidad un ON un.uni_id = e.cod_uni "
        "WHERE a.mi_confirmado <> 0 AND (b.mid_ajuste <> 0 OR b.mid_existencia <> 0)");
    if (f.desde) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral(">="), *f.desde, v);
    if (f.hasta) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral("<="), *f.hasta, v);
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND a.mi_cod_alm = ?");
        v << f.almacen;
    }
    const struct {
        const QString& valor;
        const char* columna;
    } textos[] = {{f.codigo, "e.codigo"}, {f.grupo, "e.gruart"}, {f.marca, "e.marca"}, {f.tipo, "e.tipoart"}};
    for (const auto& t : textos)
        if (!t.valor.isEmpty()) {
            sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(t.columna));
            v << t.valor;
        }
    if (f.clasificacion > 0) {
        sql += QStringLiteral(" AND e.cla_id = ?");
        v << f.clasificacion;
    }
    sql += QStringLiteral(" ORDER BY e.codigo, a.mi_fecha, b.mid_id");
    Recordset rs;
    rs.abrir(sql, v);
    int fila = 7;
    for (; !rs.eof(); rs.siguiente()) {
        if (avanzar && !avanzar()) break;
        h.set_filas(fila);
        h.escribir_numero_entero(1, fila, fila - 6);
        h.escribir_texto(2, fila, rs.texto(QStringLiteral("codigo")));
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(4, fila, rs.texto(QStringLiteral("uni_des")));
        h.escribir_texto(5, fila, rs.texto(QStringLiteral("marca")));
        h.escribir_texto(6, fila, rs.fecha(QStringLiteral("mi_fecha")).toString(QStringLiteral("dd/MM/yyyy")));
        // the quantities as the company's mask gives them, shown with the sheet's two decimals
        for (const auto& [c, columna] : {std::pair{7, "mid_existencia"}, {8, "mid_ajuste"}, {9, "ajuste"}})
            numero(h, c, fila, redondeado_mascara(rs.doble(QLatin1String(columna)), mascara));
        ++fila;
    }
    rs.cerrar();
    fila_total_general(h, fila, 4, {7, 8, 9}, formato_hoja_decimales(2), 5, 9);
    return fila - 7;
}

// ---------------------------------------------------------------- stock by lot

int llenar_existencia_lotes(Hoja& h, const FiltroExistenciaLotes& f, const std::function<bool()>& avanzar) {
    dimensionar_hoja_reporte(h, 6, 8);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Reporte Detallado De Existencias Físicas En Almacenes al ") +
                                    f.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                8, false, 1, 1, 2, 3, false, 2);
    titulos_existencias(h, TitulosExistencias::ExistenciaLotes);

    QVariantList v;
    QString cond;
    if (f.desde) cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral(">="), *f.desde, v);
    cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral("<="), f.hasta, v);
    if (!f.codigo.trimmed().isEmpty()) {
        cond += QStringLiteral(" AND b.mid_cod_art = ?");
        v << f.codigo.trimmed();
    }
    // (with "(Todos)" every branch's warehouses count, whatever the list offers)
    if (f.almacen > 0) {
        cond += QStringLiteral(" AND b.mid_cod_alm = ?");
        v << f.almacen;
    }
    if (!f.grupo.isEmpty()) {
        cond += QStringLiteral(" AND e.gruart = ?");
        v << f.grupo;
    }
    const QString origen = QStringLiteral(
        " FROM articulos e INNER JOIN det_mov_inv b ON e.codigo = b.mid_cod_art INNER JOIN enc_mov_inv a ON a.mi_cod_alm = "
        "b.mid_cod_alm AND a.mi_id = b.mid_id_mov AND a.mi_tipo_mov = b.mid_tipo_mov INNER JOIN ubicacion c ON c.id_ubicacion = "
        "b.mid_id_ubicacion INNER JOIN alm_art d ON d.id_alm = c.id_almacen WHERE b.mid_nro_lote IS NOT NULL AND "
        "b.mid_nro_lote <> ''");
    Recordset articulos;
    articulos.abrir(QStringLiteral("SELECT DISTINCT e.codigo, e.descripcion") + origen + cond + QStringLiteral(" ORDER BY e.codigo"), v);
    int cantidad = 0;
    for (; !articulos.eof(); articulos.siguiente()) {
        if (avanzar && !avanzar()) break;
        ++cantidad;
        const QString codigo = articulos.texto(QStringLiteral("codigo"));
        agregar_fila_hoja(h);
        const int titulo = h.filas();
        h.escribir_texto(1, titulo, codigo);
        h.escribir_texto(2, titulo, articulos.texto(QStringLiteral("descripcion")));
        negrita(h, Rango{1, titulo, 8, titulo});
        QVariantList vl = v;
        vl << codigo;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT SUM(a.mi_tipo_mov * b.mid_cantidad) AS total, d.id_alm, d.desc_alm, c.id_ubicacion, "
                                "c.descripcion, b.mid_nro_lote, d.tipo_alm") +
                     origen + cond +
                     QStringLiteral(" AND e.codigo = ? GROUP BY d.id_alm, d.desc_alm, c.id_ubicacion, c.descripcion, b.mid_nro_lote, "
                                    "d.tipo_alm ORDER BY d.id_alm, c.id_ubicacion, b.mid_nro_lote"),
                 vl);
        for (; !rs.eof(); rs.siguiente()) {
            // at the lines' five decimals: lines that net out leave no residue of the sum's last bits
            const double total = redondear(rs.doble(QStringLiteral("total")), 5);
            if (total == 0) continue;
            const bool retenida = rs.entero(QStringLiteral("tipo_alm")) == 2;
            agregar_fila_hoja(h);
            const int r = h.filas();
            h.escribir_texto(3, r, rs.texto(QStringLiteral("desc_alm")));
            h.escribir_texto(4, r, rs.texto(QStringLiteral("descripcion")));
            h.escribir_texto(5, r, rs.texto(QStringLiteral("mid_nro_lote")));
            numero(h, 6, r, retenida ? 0 : total);
            numero(h, 7, r, retenida ? total : 0);
            h.escribir_formula(8, r, QStringLiteral("F%1+0").arg(r));
            h.set_formato(8, r, QStringLiteral("#,##0.00"));
        }
        rs.cerrar();
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(4, r, QStringLiteral("Totales:"));
        for (const char* letra : {"F", "G", "H"}) {
            const int c = letra[0] - 'A' + 1;
            h.escribir_formula(c, r, QStringLiteral("SUM(%1%2:%1%3)").arg(QLatin1String(letra)).arg(titulo).arg(r - 1));
            h.set_formato(c, r, QStringLiteral("#,##0.00"));
        }
        negrita(h, Rango{4, r, 8, r});
    }
    articulos.cerrar();
    return cantidad;
}

// ---------------------------------------------------------------- exits per vehicle or carrier

int llenar_salidas_transporte(Hoja& h, const FiltroSalidasTransporte& f) {
    dimensionar_hoja_reporte(h, 5, 7);
    h.set_filas_fijas(5);
    preparar_encabezado_reporte(h,
                                QStringLiteral("Solicitudes por Vehiculo Período ") + f.desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" Al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                6, false, 1, 1, 2, 3, false, 2);
    QVariantList vp;
    QString periodo = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), f.desde, vp);
    periodo += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.hasta, vp);
    QVariantList vb = vp;
    QString sql_bloques =
        f.por_vehiculo
            ? QStringLiteral("SELECT v.veh_id AS id, v.veh_pla AS t1, v.veh_des AS t2 FROM vehiculo v WHERE v.veh_id IN (SELECT "
                             "e.mi_veh FROM enc_mov_inv e WHERE ") +
                  periodo + QLatin1Char(')')
            : QStringLiteral("SELECT t.id_trabajador AS id, t.nombre AS t1, t.apellido AS t2 FROM trabajador t WHERE t.id_trabajador "
                             "IN (SELECT e.mi_id_chofer FROM enc_mov_inv e WHERE ") +
                  periodo + QLatin1Char(')');
    if (f.id > 0) {
        sql_bloques += f.por_vehiculo ? QStringLiteral(" AND v.veh_id = ?") : QStringLiteral(" AND t.id_trabajador = ?");
        vb << f.id;
    }
    sql_bloques += QStringLiteral(" ORDER BY 1");
    Recordset bloques;
    bloques.abrir(sql_bloques, vb);
    int cantidad = 0;
    for (; !bloques.eof(); bloques.siguiente()) {
        ++cantidad;
        agregar_fila_hoja(h);
        int r = h.filas();
        h.escribir_texto(1, r, bloques.texto(QStringLiteral("t1")) + QLatin1Char(' ') + bloques.texto(QStringLiteral("t2")));
        negrita(h, Rango{1, r, 7, r});
        h.unir(1, r, 4, 1);
        agregar_fila_hoja(h);
        r = h.filas();
        const QStringList titulos = {QStringLiteral("Fecha"), QStringLiteral("Código"), QStringLiteral("Descripción"),
                                     QStringLiteral("Cantidad"),
                                     f.por_vehiculo ? QStringLiteral("Solicitante") : QStringLiteral("Vehículo"),
                                     QStringLiteral("Nro Guia."), QStringLiteral("Almacén")};
        for (int c = 1; c <= 7; ++c) h.escribir_texto(c, r, titulos[c - 1]);
        negrita(h, Rango{1, r, 7, r}, kLuz3d);

        QVariantList vl = vp;
        vl << bloques.entero(QStringLiteral("id"));
        const QString sql =
            QStringLiteral("SELECT e.mi_id, e.mi_cod_alm, e.mi_fecha, e.mi_tipo_mov * d.mid_cantidad AS cantidad, d.mid_cod_art, "
                           "d.mid_desc_art, %1 FROM enc_mov_inv e INNER JOIN det_mov_inv d ON d.mid_cod_alm = e.mi_cod_alm AND "
                           "d.mid_id_mov = e.mi_id AND d.mid_tipo_mov = e.mi_tipo_mov %2 WHERE e.mi_tipo_mov = -1 AND ")
                .arg(f.por_vehiculo ? QStringLiteral("t.nombre AS t1, t.apellido AS t2")
                                    : QStringLiteral("v.veh_pla AS t1, v.veh_des AS t2"),
                     f.por_vehiculo ? QStringLiteral("LEFT JOIN trabajador t ON t.id_trabajador = e.mi_id_chofer")
                                    : QStringLiteral("INNER JOIN vehiculo v ON v.veh_id = e.mi_veh")) +
            periodo + (f.por_vehiculo ? QStringLiteral(" AND e.mi_veh = ?") : QStringLiteral(" AND e.mi_id_chofer = ?")) +
            QStringLiteral(" ORDER BY e.mi_fecha DESC, e.mi_id DESC, d.mid_id");
        Recordset rs;
        rs.abrir(sql, vl);
        int lineas = 0;
        double suma = 0;
        for (; !rs.eof(); rs.siguiente()) {
            ++lineas;
            const double q = rs.doble(QStringLiteral("cantidad"));
            suma += q;
            agregar_fila_hoja(h);
            r = h.filas();
            QString quinto = (rs.texto(QStringLiteral("t1")) + QLatin1Char(' ') + rs.texto(QStringLiteral("t2"))).trimmed();
            if (f.por_vehiculo && quinto.isEmpty()) quinto = QStringLiteral("SIN CHOFER");
            h.escribir_texto(1, r, rs.fecha(QStringLiteral("mi_fecha")).toString(QStringLiteral("dd/MM/yyyy")));
            h.escribir_texto(2, r, rs.texto(QStringLiteral("mid_cod_art")));
            h.escribir_texto(3, r, rs.texto(QStringLiteral("mid_desc_art")));
            numero(h, 4, r, q);
            h.escribir_texto(5, r, quinto);
            h.escribir_numero_entero(6, r, rs.entero(QStringLiteral("mi_id")));
            h.escribir_texto(7, r, buscar_descripcion_almacen(rs.entero(QStringLiteral("mi_cod_alm"))));
        }
        rs.cerrar();
        for (int i = 0; i < 2; ++i) {
            agregar_fila_hoja(h);
            r = h.filas();
            h.escribir_texto(3, r, i == 0 ? QStringLiteral("Total General") : QStringLiteral("Total Solicitudes"));
            h.modificar_estilo(3, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
            numero(h, 4, r, i == 0 ? suma : lineas);
            negrita(h, Rango{1, r, 7, r});
        }
        agregar_fila_hoja(h);
    }
    bloques.cerrar();
    return cantidad;
}

// ---------------------------------------------------------------- inventory from documents

namespace {

// Quantities per article of the stock-moving, not annulled documents of one side whose date
// column meets the condition; a credit note's line takes -|quantity| from its side.
QHash<QString, double> cantidades_documentos(bool compras, const QString& columna_fecha, const std::optional<QDate>& desde,
                                             const QString& op_desde, const std::optional<QDate>& hasta) {
    QVariantList v;
    QString sql = compras ? QStringLiteral("SELECT r.codart, SUM(CASE WHEN t.td_nc <> 0 THEN -ABS(r.cantidad) ELSE r.cantidad END) AS q "
                                           "FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = "
                                           "r.numero AND e.codprov = r.codprov")
                          : QStringLiteral("SELECT r.codart, SUM(CASE WHEN t.td_nc <> 0 THEN -ABS(r.cantidad) ELSE r.cantidad END) AS q "
                                           "FROM renventa r INNER JOIN encventa e ON e.tipo_doc = r.tipo_doc AND e.numero = r.numero");
    sql += QStringLiteral(" INNER JOIN tipo_doc t ON t.td_tipo = e.tipo_doc WHERE t.td_inventario <> 0") +
           condicion_sin_anulados(QStringLiteral("e.status"));
    if (desde) sql += QStringLiteral(" AND ") + condicion_dia(columna_fecha, op_desde, *desde, v);
    if (hasta) sql += QStringLiteral(" AND ") + condicion_dia(columna_fecha, QStringLiteral("<="), *hasta, v);
    sql += QStringLiteral(" GROUP BY r.codart");
    QHash<QString, double> r;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) r.insert(rs.texto(QStringLiteral("codart")).toUpper(), rs.doble(QStringLiteral("q")));
    return r;
}

}  // namespace

int llenar_inventario_documentos(Hoja& h, const FiltroInventarioDocumentos& f, const std::function<bool()>& avanzar) {
    const QString& mascara = empresa().formato_numero;
    const char* const metodos[] = {"Peps (Fifo)", "Ueps (Lifo)", "Promedio"};
    dimensionar_hoja_reporte(h, 6, 11);
    preparar_encabezado_reporte(h,
                                QStringLiteral("INVENTARIO AL ") + fecha_texto(f.hasta) + QStringLiteral(" MÉTODO UTILIZADO ") +
                                    QString::fromUtf8(metodos[std::clamp(f.metodo, 0, 2)]).toUpper(),
                                11, false, 1, 1, 2, 3, false, 2);
    titulos_existencias(h, TitulosExistencias::InventarioDocumentos);

    // The quantities of every article, side by side, in four grouped queries.
    QHash<QString, double> compras_antes, ventas_antes;
    if (f.desde) {
        compras_antes = cantidades_documentos(true, QStringLiteral("e.fecha_declaracion"), f.desde, QStringLiteral("<"), std::nullopt);
        ventas_antes = cantidades_documentos(false, QStringLiteral("e.fecha_emision"), f.desde, QStringLiteral("<"), std::nullopt);
    }
    const QHash<QString, double> entradas =
        cantidades_documentos(true, QStringLiteral("e.fecha_emision"), f.desde, QStringLiteral(">="), f.hasta);
    const QHash<QString, double> salidas =
        cantidades_documentos(false, QStringLiteral("e.fecha_emision"), f.desde, QStringLiteral(">="), f.hasta);

    QVariantList v;
    QString filtro;
    if (!f.grupo.isEmpty()) {
        filtro = QStringLiteral(" AND a.gruart = ?");
        v << f.grupo;
    } else if (!f.codigo.trimmed().isEmpty()) {
        filtro = QStringLiteral(" AND a.codigo = ?");
        v << f.codigo.trimmed();
    }
    QString sql = QStringLiteral("SELECT a.codigo, a.descripcion FROM articulos a WHERE 1 = 1") + filtro;
    Recordset rs;
    rs.abrir(sql + QStringLiteral(" ORDER BY a.codigo"), v);
    const QDate fecha_precio = f.hasta ? *f.hasta : *f.desde;
    int fila = 7;
    for (; !rs.eof(); rs.siguiente()) {
        if (avanzar && !avanzar()) break;
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        const QString clave = codigo.toUpper();
        if (!f.incluir_cero && !entradas.contains(clave) && !salidas.contains(clave)) continue;
        const double inicial = compras_antes.value(clave) - ventas_antes.value(clave);
        const double ent = entradas.value(clave), sal = salidas.value(clave);
        const double existencia = inicial + ent - sal;
        // Reference prices: every purchase up to the price date, of any type and status.
        QVariantList vp{codigo};
        const QString base = QStringLiteral(" FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = "
                                            "r.numero AND e.codprov = r.codprov WHERE r.codart = ? AND ") +
                             condicion_dia(QStringLiteral("e.fecha_emision"), QStringLiteral("<="), fecha_precio, vp);
        double primero = 0, ultimo = 0, promedio = 0;
        {
            Recordset p;
            p.abrir(QStringLiteral("SELECT r.precio") + base +
                        QStringLiteral(" ORDER BY e.fecha_emision, r.precio, e.numero DESC, e.tipo_doc LIMIT 1"),
                    vp);
            if (!p.eof()) primero = p.doble(QStringLiteral("precio"));
            p.cerrar();
            p.abrir(QStringLiteral("SELECT r.precio") + base +
                        QStringLiteral(" ORDER BY e.fecha_emision DESC, r.precio DESC, e.numero DESC, e.tipo_doc LIMIT 1"),
                    vp);
            if (!p.eof()) ultimo = p.doble(QStringLiteral("precio"));
            p.cerrar();
            p.abrir(QStringLiteral("SELECT SUM(r.precio * r.cantidad) AS valor, SUM(r.cantidad) AS cantidad") + base, vp);
            if (!p.eof() && p.doble(QStringLiteral("cantidad")) != 0)
                promedio = p.doble(QStringLiteral("valor")) / p.doble(QStringLiteral("cantidad"));
        }
        const double precio = f.metodo == 0 ? primero : f.metodo == 1 ? ultimo : promedio;
        h.set_filas(fila);
        h.escribir_numero_entero(1, fila, fila - 6);
        h.escribir_texto(2, fila, codigo);
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("descripcion")));
        const double cifras[] = {inicial, ent, sal, existencia, primero, promedio, ultimo, existencia * precio};
        // the figures as the company's mask gives them, shown with the sheet's two decimals
        for (int c = 4; c <= 11; ++c) numero(h, c, fila, redondeado_mascara(cifras[c - 4], mascara));
        ++fila;
    }
    rs.cerrar();
    fila_total_general(h, fila, 3, {4, 5, 6, 7, 11}, formato_hoja_decimales(2), 4, 11);
    return fila - 7;
}

}  // namespace morvel
