#include "inventory/reportes_existencias.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/negocio/existencias.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"

#include <cmath>
#include <vector>

namespace morvel {

namespace {

const QString kVerdadero = QStringLiteral(" <> 0");

QString fecha_texto(const std::optional<QDate>& d) {
    return d ? d->toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void numero(Hoja& h, int columna, int fila, double valor, int decimales = 2) {
    h.escribir_numero(columna, fila, valor);
    // reports write these cells by the thousand with a few styles: each change is worked out once
    static const char formato_decimales = 0, derecha = 0;
    h.modificar_estilo(columna, fila, &formato_decimales, quint64(quint32(decimales)), [decimales](EstiloCelda& e) {
        QString formato = QStringLiteral("#,##0");
        if (decimales > 0) formato += QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
        e.formato = formato;
    });
    h.modificar_estilo(columna, fila, &derecha, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
}

void negrita(Hoja& h, const Rango& r, const QColor& fondo = QColor()) {
    h.modificar_estilo(r, [&](EstiloCelda& e) {
        e.negrita = true;
        if (fondo.isValid()) e.color_fondo = fondo;
    });
}

const QColor kLuz3d(227, 227, 227);
const QColor kPlata(192, 192, 192);

}  // namespace

QString condicion_sede_usuario(const QString& columna_campus, QVariantList& valores) {
    if (sesion().usuario_sede <= 0) return {};
    valores << sesion().usuario_sede;
    return QStringLiteral(" AND ") + columna_campus + QStringLiteral(" = ?");
}

void titulos_existencias(Hoja& h, TitulosExistencias reporte, const QString& simbolo) {
    struct Columna {
        QString titulo;
        double ancho;  // in characters; 0: the sheet's own
    };
    std::vector<Columna> c;
    const auto sin_anchos = [&c](const QStringList& titulos) {
        for (const QString& t : titulos) c.push_back({t, 0});
    };
    switch (reporte) {
    case TitulosExistencias::InventarioGeneral:
        sin_anchos({QStringLiteral("Nro."), QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                    QStringLiteral("Marca"), QStringLiteral("Incial"), QStringLiteral("Entradas"), QStringLiteral("Salidas"),
                    QStringLiteral("Existencia"), QStringLiteral("Precio ") + simbolo, QStringLiteral("Costo Unitario ") + simbolo,
                    QStringLiteral("Costo Total ") + simbolo});
        break;
    case TitulosExistencias::StockMaxMin:
        c = {{QStringLiteral("Código"), 10.33},      {QStringLiteral("Descripción"), 34.85}, {QStringLiteral("Unidad"), 8.75},
             {QStringLiteral("Stock Mínimo"), 9.83}, {QStringLiteral("Stock Máximo"), 10.08}, {QStringLiteral("Existencia"), 8.33},
             {QStringLiteral("Status"), 16.62}};
        break;
    case TitulosExistencias::ProductosAlmacen:
        c = {{QStringLiteral("Nro."), 4.87}, {QStringLiteral("Código"), 14}, {QStringLiteral("Descripción"), 40.1},
             {QStringLiteral("Unidad"), 0}};
        break;
    case TitulosExistencias::AjustesPeriodo:
        c = {{QStringLiteral("Nro."), 5.62},       {QStringLiteral("Código"), 14.5},      {QStringLiteral("Descripción"), 38.1},
             {QStringLiteral("Unidad"), 10},       {QStringLiteral("Marca"), 9.25},       {QStringLiteral("Fecha"), 9.33},
             {QStringLiteral("Existencia"), 10.58}, {QStringLiteral("Toma Física"), 10.58}, {QStringLiteral("Ajuste"), 10.58}};
        break;
    case TitulosExistencias::ExistenciaLotes:
        c = {{QStringLiteral("CODIGO"), 8.75}, {QStringLiteral("DESCRIPCIÓN"), 20.37}, {QStringLiteral("ALMACÉN"), 23.12},
             {QStringLiteral("UBICACIÓN"), 9.25}, {QStringLiteral("LOTE"), 8.33}, {QStringLiteral("EXISTENCIA"), 9.5},
             {QStringLiteral("RETENIDAS"), 9.58}, {QStringLiteral("TOTAL"), 9.25}};
        break;
    case TitulosExistencias::ListadoArticulos:
        sin_anchos({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Tipo Artículo"), QStringLiteral("IVA"),
                    QStringLiteral("Grupo Artículo"), QStringLiteral("Precio")});
        break;
    case TitulosExistencias::InventarioDocumentos:
        c = {{QStringLiteral("Nro."), 5.62},       {QStringLiteral("Código"), 12.5},       {QStringLiteral("Descripción"), 39.85},
             {QStringLiteral("Incial"), 0},        {QStringLiteral("Entradas"), 9.0},      {QStringLiteral("Salidas"), 9.25},
             {QStringLiteral("Existencia"), 8.25}, {QStringLiteral("Prim. Precio"), 8.83}, {QStringLiteral("Prom. Precio"), 10.0},
             {QStringLiteral("Ult. Precio"), 9.58}, {QStringLiteral("Total"), 9.0}};
        break;
    }
    const int n = int(c.size());
    if (h.columnas() < n) h.set_columnas(n);
    if (h.filas() < 6) h.set_filas(6);
    for (int i = 0; i < n; ++i) {
        h.escribir_texto(i + 1, 6, c[size_t(i)].titulo);
        if (c[size_t(i)].ancho > 0) h.set_ancho_columna(i + 1, c[size_t(i)].ancho);
    }
    negrita(h, Rango{1, 6, n, 6}, kPlata);
}

// ---------------------------------------------------------------- general inventory

QString titulo_inventario_general(const FiltroInventarioGeneral& f) {
    const QString metodo = f.promedio ? QStringLiteral("Promedio") : QStringLiteral("UeUs (Lifo)");
    return QStringLiteral("INVENTARIO AL ") + fecha_texto(f.hasta) + QStringLiteral(" MÉTODO UTILIZADO ") + metodo.toUpper() +
           QStringLiteral(" ALMACÉN ") + f.almacen_texto;
}

void moneda_inventario_general(Hoja& h, const MonedaReporte& moneda) {
    if (h.filas() < 6) h.set_filas(6);
    if (h.columnas() < 12) h.set_columnas(12);
    const QString& propia = empresa().empresa_id_mon;
    h.escribir_texto(1, 5, moneda.convierte() ? moneda.descripcion + QStringLiteral(" Tasa ") +
                                                    formatear_numero(moneda.tasa, empresa().formato_numero) + QLatin1Char(' ') + propia
                                              : QString());
    const QString simbolo = moneda.convierte() ? moneda.simbolo : propia;
    h.escribir_texto(10, 6, QStringLiteral("Precio ") + simbolo);
    h.escribir_texto(11, 6, QStringLiteral("Costo Unitario ") + simbolo);
    h.escribir_texto(12, 6, QStringLiteral("Costo Total ") + simbolo);
}

int llenar_inventario_general(Hoja& h, const FiltroInventarioGeneral& f, const std::function<bool()>& avanzar) {
    const QString& mascara = empresa().formato_numero;
    dimensionar_hoja_reporte(h, 6, 12);
    preparar_encabezado_reporte(h, titulo_inventario_general(f), 12, false, 1, 1, 2, 3, false, 2);
    titulos_existencias(h, TitulosExistencias::InventarioGeneral);
    moneda_inventario_general(h, f.moneda);

    // One grouped pass over the lines up to "Hasta" (a line after it adds to none of the sums):
    // the opening balance and the period's entries and exits. An article is listed when it has a
    // line on or before "Hasta", which is any article the pass groups. Every figure keeps to the
    // chosen warehouse and to the user's branch.
    QVariantList v;
    QString inicial = QStringLiteral("0");
    if (f.desde) inicial = QStringLiteral("SUM(CASE WHEN alm.tipo_alm <> 2 AND ") +
                           condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<"), *f.desde, v) +
                           QStringLiteral(" THEN e.mi_tipo_mov * d.mid_cantidad ELSE 0 END)");
    QString periodo = QStringLiteral("alm.tipo_alm <> 2");
    QVariantList vp;
    if (f.desde) periodo += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), *f.desde, vp);
    if (f.solo_merma) periodo += QStringLiteral(" AND d.mid_merma") + kVerdadero;
    const QString entradas = QStringLiteral("SUM(CASE WHEN e.mi_tipo_mov = 1 AND ") + periodo +
                             QStringLiteral(" THEN d.mid_cantidad ELSE 0 END)");
    v += vp;
    const QString salidas = QStringLiteral("SUM(CASE WHEN e.mi_tipo_mov = -1 AND ") + periodo +
                            QStringLiteral(" THEN -d.mid_cantidad ELSE 0 END)");
    v += vp;
    QString sql = QStringLiteral(
                      "SELECT a.codigo, a.descripcion, a.precio, a.marca, a.pro_costo, un.uni_des, m.saldo_inicial, m.entrada, "
                      "m.salida FROM articulos a INNER JOIN (SELECT d.mid_cod_art AS art, %1 AS saldo_inicial, %2 AS entrada, "
                      "%3 AS salida FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_cod_alm = d.mid_cod_alm "
                      "AND e.mi_id = d.mid_id_mov AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art alm ON alm.id_alm = "
                      "e.mi_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_confirmado <> 0")
                      .arg(inicial, entradas, salidas);
    if (f.hasta) sql += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), *f.hasta, v);
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    sql += condicion_sede_usuario(QStringLiteral("alm.campus"), v);
    sql += QStringLiteral(" GROUP BY d.mid_cod_art) m ON m.art = a.codigo LEFT JOIN unidad un ON un.uni_id = a.cod_uni WHERE 1 = 1");
    if (!f.codigo.isEmpty()) {
        sql += QStringLiteral(" AND a.codigo = ?");
        v << f.codigo;
    }
    if (!f.grupo.isEmpty()) {
        sql += QStringLiteral(" AND a.gruart = ?");
        v << f.grupo;
    }
    if (f.clasificacion > 0) {
        sql += QStringLiteral(" AND a.cla_id = ?");
        v << f.clasificacion;
    }
    if (!f.marca.isEmpty()) {
        sql += QStringLiteral(" AND a.marca = ?");
        v << f.marca;
    }
    if (!f.tipo.isEmpty()) {
        sql += QStringLiteral(" AND a.tipoart = ?");
        v << f.tipo;
    }
    if (empresa().empresa_impresora_fiscal > 0 && !f.incluir_cero &&
        consultar_entero(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE directo <> 0")) > 0)
        sql += QStringLiteral(" AND a.directo <> 0");
    sql += f.por_descripcion ? QStringLiteral(" ORDER BY a.descripcion") : QStringLiteral(" ORDER BY a.codigo");

    // The average costs at the cut date, all articles in one pass.
    std::optional<ExistenciasFecha> costos;
    if (f.promedio) {
        FiltroExistencias fe;
        fe.fecha = f.hasta ? *f.hasta : *f.desde;
        if (!f.codigo.isEmpty()) fe.articulos = QStringList{f.codigo};
        fe.grupo = f.grupo;
        fe.existencia = false;
        fe.costo = true;
        costos = existencias_a_fecha(fe);
    }

    const QString formato = formato_hoja_mascara(mascara);
    Recordset rs;
    rs.abrir(sql, v);
    int fila = 7;
    for (; !rs.eof(); rs.siguiente()) {
        if (avanzar && !avanzar()) break;
        // sums of fractional lines at the quantities' five decimals: the server gives the sum of the
        // DOUBLE(15,5) lines with them, SQLite's keeps the residue of its last bits (-5,574999...
        // for -5,575), which the mask would then round another way
        const double ini = redondear(rs.doble(QStringLiteral("saldo_inicial")), 5);
        const double ent = redondear(rs.doble(QStringLiteral("entrada")), 5);
        const double sal = redondear(rs.doble(QStringLiteral("salida")), 5);
        const double existencia = redondear(ini + ent + sal, 5);
        if (existencia == 0 && !f.incluir_cero) continue;
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        const double pro_costo = rs.doble(QStringLiteral("pro_costo"));
        double costo = pro_costo;
        if (costos) {
            const ExistenciaFecha* x = costos->buscar(codigo);
            costo = x ? x->costo_promedio : 0;
            if (costo == 0) costo = pro_costo;
        }
        // A fractional stock is valued too: cost times the stock to two decimals.
        const double en_dos = redondear(existencia, 2);
        const double valor = en_dos != 0 ? costo * en_dos : 0;
        h.set_filas(fila);
        h.escribir_numero(1, fila, fila - 6);
        h.escribir_texto(2, fila, codigo);
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(4, fila, rs.texto(QStringLiteral("uni_des")));
        h.escribir_texto(5, fila, rs.texto(QStringLiteral("marca")));
        const double cifras[] = {ini, ent, sal, existencia, convertir_cifra_reporte(rs.doble(QStringLiteral("precio")), f.moneda),
                                 convertir_cifra_reporte(costo, f.moneda), convertir_cifra_reporte(valor, f.moneda)};
        // (each figure in the mask's format, to the right: one change of style, worked out once per
        // style and format)
        static const char formato_derecha = 0;
        for (int c = 6; c <= 12; ++c) {
            h.escribir_numero(c, fila, redondeado_mascara(cifras[c - 6], mascara));
            h.modificar_estilo(c, fila, &formato_derecha, qHash(formato), [&formato](EstiloCelda& e) {
                e.formato = formato;
                e.alineacion_h = AlineacionH::Derecha;
            });
        }
        ++fila;
    }
    rs.cerrar();

    // Totals
    const int ultima = fila - 1;
    h.set_filas(fila);
    h.escribir_texto(3, fila, QStringLiteral("TOTAL GENERAL:"));
    h.modificar_estilo(3, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    for (const char* letra : {"F", "G", "H", "I", "K", "L"}) {
        const int c = QChar::fromLatin1(letra[0]).unicode() - 'A' + 1;
        h.escribir_formula(c, fila, QStringLiteral("SUM(%1%3:%1%2)").arg(QLatin1String(letra)).arg(ultima).arg(7));
        h.set_formato(c, fila, formato_hoja_mascara(mascara));
        h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
    }
    h.modificar_estilo(Rango{4, fila, 12, fila}, [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, Qt::black}; });
    const double dolar = redondear(porcentaje_iva_vigente(QStringLiteral("$"), QDate::currentDate()), decimales_mascara(mascara));
    if (dolar > 0) {
        const double total = h.numero(12, fila);
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(11, r, QStringLiteral("Total"));
        escribir_numero_mascara(h, 12, r, total * dolar, mascara);
        negrita(h, Rango{11, r, 12, r});
    }
    return fila - 7;
}

// ---------------------------------------------------------------- minimum and maximum

QString estado_stock(double existencia, double minimo, double maximo) {
    if (existencia < minimo) return QStringLiteral("Por Debajo del Stock Mínimo");
    if (existencia < minimo + 5) return QStringLiteral("Necesitas Comprar");
    if (existencia > maximo) return QStringLiteral("Por Encima del Stock Máximo");
    return QStringLiteral("Normal");
}

double llenar_stock_max_min(Hoja& h, const FiltroStockMaxMin& f) {
    const QString fecha = f.fecha.toString(QStringLiteral("dd/MM/yyyy"));
    dimensionar_hoja_reporte(h, 6, 7);
    h.set_filas_fijas(6);
    preparar_encabezado_reporte(h, QStringLiteral("Movimientos de Inventario AL ") + fecha, 7, false, 1, 1, 2, 3, false, 2);
    titulos_existencias(h, TitulosExistencias::StockMaxMin);

    QVariantList v;
    QString sql = QStringLiteral(
        "SELECT DISTINCT d.mid_cod_art, a.codigo, a.descripcion, un.uni_des, a.stock_max, a.stock_min FROM det_mov_inv d "
        "INNER JOIN enc_mov_inv e ON e.mi_cod_alm = d.mid_cod_alm AND e.mi_id = d.mid_id_mov AND e.mi_tipo_mov = d.mid_tipo_mov "
        "INNER JOIN articulos a ON a.codigo = d.mid_cod_art LEFT JOIN unidad un ON un.uni_id = a.cod_uni WHERE ");
    sql += condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), f.fecha, v);
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    if (!f.codigo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND d.mid_cod_art = ?");
        v << f.codigo;
    }
    if (f.clasificacion > 0) {
        sql += QStringLiteral(" AND a.cla_id = ?");
        v << f.clasificacion;
    }
    if (!f.marca.isEmpty()) {
        sql += QStringLiteral(" AND a.marca = ?");
        v << f.marca;
    }
    sql += f.por_descripcion ? QStringLiteral(" ORDER BY a.descripcion") : QStringLiteral(" ORDER BY a.codigo");

    // The stock of every listed article at the date, in one grouped query.
    FiltroExistencias fe;
    fe.fecha = f.fecha;
    fe.almacen = f.almacen;
    if (!f.codigo.trimmed().isEmpty()) fe.articulos = QStringList{f.codigo};
    const ExistenciasFecha existencias = existencias_a_fecha(fe);

    double total = 0;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const double minimo = rs.doble(QStringLiteral("stock_min"));
        const double maximo = rs.doble(QStringLiteral("stock_max"));
        const double existencia = existencias.existencia(rs.texto(QStringLiteral("codigo")), f.almacen);
        // (the state of the stock at the five decimals a line's quantity holds: summed in another
        // order, as the read of every article and that of one code add the lines, a stock of the
        // minimum or the maximum leaves a residue of either sign in the last bits)
        const QString estado = estado_stock(redondear(existencia, 5), minimo, maximo);
        if (!f.estado.isEmpty() && estado != f.estado) continue;
        total += existencia;
        agregar_fila_hoja(h);
        const int r = h.filas();
        QString unidad = rs.texto(QStringLiteral("uni_des")).trimmed();
        if (unidad.isEmpty()) unidad = QStringLiteral("No Tiene");
        h.escribir_texto(1, r, rs.texto(QStringLiteral("mid_cod_art")));
        h.escribir_texto(2, r, rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(3, r, unidad);
        numero(h, 4, r, minimo);
        numero(h, 5, r, maximo);
        numero(h, 6, r, existencia);
        h.escribir_texto(7, r, estado);
        QColor fondo = Qt::white, texto = Qt::black;
        if (estado == QStringLiteral("Por Debajo del Stock Mínimo")) {
            fondo = QColor(255, 0, 0);
            texto = QColor(255, 255, 0);
        } else if (estado == QLatin1String("Necesitas Comprar")) {
            fondo = QColor(255, 255, 0);
        }
        h.modificar_estilo(Rango{1, r, 7, r}, [&](EstiloCelda& e) {
            e.color_fondo = fondo;
            e.color_texto = texto;
        });
    }
    rs.cerrar();
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(5, r, QStringLiteral("Totales"));
    escribir_numero_mascara(h, 6, r, total, empresa().formato_numero);
    negrita(h, Rango{5, r, 6, r}, kLuz3d);
    return total;
}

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
            h.escribir_numero(15, r, a_entero(rs.campo(p_mid)));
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

bool corregir_lote_movimiento(int mid_id, const QString& lote, const QString& descripcion) {
    if (!permiso_escritura(QStringLiteral("05.009.004"), 2)) return false;
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        c.ejecutar(QStringLiteral("UPDATE det_mov_inv SET mid_nro_lote = ? WHERE mid_id = ?"), {lote, mid_id});
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Corrigió el nro de lote del artículo ") + descripcion + QStringLiteral(" a ") + lote,
                            QStringLiteral("Inventario"));
    });
    return true;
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
    std::vector<int> almacenes;
    QStringList nombres;
    {
        Recordset rs;
        rs.abrir(sql_alm, vw);
        for (; !rs.eof(); rs.siguiente()) {
            almacenes.push_back(rs.entero(QStringLiteral("id_alm")));
            nombres << rs.texto(QStringLiteral("desc_alm")).toUpper();
        }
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
        h.escribir_numero(1, fila, fila - 6);
        h.escribir_texto(2, fila, codigo);
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(4, fila, unidad);
        for (int i = 0; i < int(almacenes.size()); ++i) numero(h, 5 + i, fila, existencias.existencia(codigo, almacenes[size_t(i)]));
        ++fila;
    }
    rs.cerrar();
    h.set_filas(fila);
    h.escribir_texto(3, fila, QStringLiteral("TOTAL GENERAL:"));
    h.modificar_estilo(3, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    for (int c = 5; c <= columnas; ++c) {
        const QString letra = letras_columna(c);
        h.escribir_formula(c, fila, QStringLiteral("SUM(%1%3:%1%2)").arg(letra).arg(fila - 1).arg(7));
        h.set_formato(c, fila, QStringLiteral("#,##0.00"));
        h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
    }
    h.modificar_estilo(Rango{4, fila, columnas, fila}, [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, Qt::black}; });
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
        h.escribir_numero(1, fila, fila - 6);
        h.escribir_texto(2, fila, rs.texto(QStringLiteral("codigo")));
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(4, fila, rs.texto(QStringLiteral("uni_des")));
        h.escribir_texto(5, fila, rs.texto(QStringLiteral("marca")));
        h.escribir_texto(6, fila, rs.fecha(QStringLiteral("mi_fecha")).toString(QStringLiteral("dd/MM/yyyy")));
        escribir_numero_mascara(h, 7, fila, rs.doble(QStringLiteral("mid_existencia")), mascara);
        escribir_numero_mascara(h, 8, fila, rs.doble(QStringLiteral("mid_ajuste")), mascara);
        escribir_numero_mascara(h, 9, fila, rs.doble(QStringLiteral("ajuste")), mascara);
        h.modificar_estilo(Rango{7, fila, 9, fila}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        ++fila;
    }
    rs.cerrar();
    h.set_filas(fila);
    h.escribir_texto(4, fila, QStringLiteral("TOTAL GENERAL:"));
    h.modificar_estilo(4, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    for (const char* letra : {"G", "H", "I"}) {
        const int c = letra[0] - 'A' + 1;
        h.escribir_formula(c, fila, QStringLiteral("SUM(%1%3:%1%2)").arg(QLatin1String(letra)).arg(fila - 1).arg(7));
        h.set_formato(c, fila, formato_hoja_mascara(mascara));
        h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
    }
    h.modificar_estilo(Rango{5, fila, 9, fila}, [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, Qt::black}; });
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
    if (f.almacen > 0) {
        cond += QStringLiteral(" AND b.mid_cod_alm = ?");
        v << f.almacen;
    } else {
        // "(Todos)": the warehouses the user sees, those of the user's branch.
        cond += condicion_sede_usuario(QStringLiteral("d.campus"), v);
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
            const double total = rs.doble(QStringLiteral("total"));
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
            h.escribir_numero(6, r, rs.entero(QStringLiteral("mi_id")));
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

// ---------------------------------------------------------------- inventory summary

int llenar_resumen_inventario(Hoja& h, const FiltroResumenInventario& f) {
    dimensionar_hoja_reporte(h, 6, 7);
    h.set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Fecha"), QStringLiteral("Descripción"), QStringLiteral("Almacén"),
                            QStringLiteral("Ubicación"), QStringLiteral("Cantidad"), QStringLiteral("Unidad Medida")});
    QString titulo = QStringLiteral("Resumen de Inventarios");
    titulo += f.movimiento == 1 ? QStringLiteral(" Entradas ") : f.movimiento == 2 ? QStringLiteral(" Salidas ") : QStringLiteral(" ");
    if (f.desde) titulo += QStringLiteral("por período desde ") + fecha_texto(f.desde);
    titulo += QStringLiteral(" Al ") + f.hasta.toString(QStringLiteral("dd/MM/yyyy"));
    preparar_encabezado_reporte(h, titulo, 7, false, 1, 1, 2, 3, false, 2);

    QVariantList v;
    v << sesion().dialecto_verdadero;
    QString cond = QStringLiteral(" WHERE a.mi_confirmado = ?");
    if (f.desde) cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral(">="), *f.desde, v);
    cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("a.mi_fecha"), QStringLiteral("<="), f.hasta, v);
    if (f.almacen > 0) {
        cond += QStringLiteral(" AND a.mi_cod_alm = ?");
        v << f.almacen;
    }
    if (f.movimiento == 1) cond += QStringLiteral(" AND a.mi_tipo_mov = 1");
    if (f.movimiento == 2) cond += QStringLiteral(" AND a.mi_tipo_mov = -1");
    if (!f.codigo.isEmpty()) {
        cond += QStringLiteral(" AND e.codigo = ?");
        v << f.codigo;
    }
    if (!f.grupo.isEmpty()) {
        cond += QStringLiteral(" AND e.gruart = ?");
        v << f.grupo;
    }
    cond += condicion_sede_usuario(QStringLiteral("alm.campus"), v);
    const QString dia = f.resumido ? QString() : QStringLiteral("DATE(a.mi_fecha)");
    QString sql = QStringLiteral("SELECT alm.desc_alm AS almacen, c.descripcion AS ubicacion, e.codigo, e.descripcion, MAX(un.uni_des) "
                                 "AS unidad, SUM(b.mid_cantidad * a.mi_tipo_mov) AS total") +
                  (f.resumido ? QString() : QStringLiteral(", ") + dia + QStringLiteral(" AS dia")) +
                  QStringLiteral(" FROM det_mov_inv b INNER JOIN enc_mov_inv a ON b.mid_cod_alm = a.mi_cod_alm AND b.mid_id_mov = a.mi_id AND "
                                 "b.mid_tipo_mov = a.mi_tipo_mov INNER JOIN articulos e ON e.codigo = b.mid_cod_art INNER JOIN "
                                 "ubicacion c ON c.id_ubicacion = b.mid_id_ubicacion INNER JOIN alm_art alm ON alm.id_alm = "
                                 "a.mi_cod_alm AND c.id_almacen = alm.id_alm LEFT JOIN unidad un ON un.uni_id = e.cod_uni") +
                  cond + QStringLiteral(" GROUP BY alm.id_alm, alm.desc_alm, c.id_ubicacion, c.descripcion, e.codigo, e.descripcion");
    if (f.resumido)
        sql += QStringLiteral(" HAVING SUM(b.mid_cantidad * a.mi_tipo_mov) <> 0 ORDER BY alm.desc_alm, c.descripcion, e.codigo");
    else
        sql += QStringLiteral(", ") + dia + QStringLiteral(" ORDER BY dia, alm.desc_alm, c.descripcion, e.codigo");
    Recordset rs;
    rs.abrir(sql, v);
    int filas = 0;
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        ++filas;
        h.escribir_texto(1, r, rs.texto(QStringLiteral("codigo")));
        h.escribir_texto(2, r, f.resumido ? QStringLiteral(" - ") : rs.fecha(QStringLiteral("dia")).toString(QStringLiteral("dd/MM/yyyy")));
        h.escribir_texto(3, r, rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(4, r, rs.texto(QStringLiteral("almacen")));
        h.escribir_texto(5, r, rs.texto(QStringLiteral("ubicacion")));
        numero(h, 6, r, rs.doble(QStringLiteral("total")));
        h.escribir_texto(7, r, rs.texto(QStringLiteral("unidad")));
    }
    rs.cerrar();
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(4, r, QStringLiteral("Totales"));
    h.modificar_estilo(4, r, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
    h.escribir_formula(6, r, QStringLiteral("SUM(F7:F%1)").arg(r - 1));
    h.set_formato(6, r, QStringLiteral("#,##0.00"));
    negrita(h, Rango{1, r, 7, r});
    return filas;
}

// ---------------------------------------------------------------- article listing

int llenar_listado_articulos(Hoja& h, const FiltroListadoArticulos& f) {
    dimensionar_hoja_reporte(h, 6, 6);
    preparar_encabezado_reporte(h, QStringLiteral("LISTADO GENERAL DE ARTICULOS"), 7, false, 1, 1, 2, 3, false, 2);
    titulos_existencias(h, TitulosExistencias::ListadoArticulos);
    QVariantList v;
    QString cond;
    if (f.movimiento == 1) cond += QStringLiteral(" AND a.venta = 0");
    if (f.movimiento == 2) {
        cond += QStringLiteral(" AND a.venta = ?");
        v << sesion().dialecto_verdadero;
    }
    if (f.almacen > 0) {
        cond += QStringLiteral(" AND a.cod_alm = ?");
        v << f.almacen;
    }
    const QString origen = QStringLiteral(" FROM tipoart t INNER JOIN articulos a ON t.codigo = a.gruart WHERE 1 = 1") + cond;
    const int cuenta = consultar_entero(QStringLiteral("SELECT COUNT(a.codigo)") + origen, v);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT a.codigo, a.descripcion, a.tipoart, a.tipoiva, t.descripcion AS gruart, a.precio") + origen +
                 (f.por_descripcion ? QStringLiteral(" ORDER BY a.descripcion") : QStringLiteral(" ORDER BY a.codigo")),
             v);
    int fila = 7;
    for (; !rs.eof(); rs.siguiente(), ++fila) {
        h.set_filas(fila);
        const char* const columnas[] = {"codigo", "descripcion", "tipoart", "tipoiva", "gruart"};
        for (int c = 1; c <= 5; ++c) h.escribir_texto(c, fila, rs.texto(QLatin1String(columnas[c - 1])));
        numero(h, 6, fila, rs.doble(QStringLiteral("precio")));
    }
    rs.cerrar();
    h.set_filas(fila);
    h.escribir_texto(1, fila, QStringLiteral("Total de Artículos ") + QString::number(cuenta));
    h.unir(1, fila, 3, 1);
    negrita(h, Rango{1, fila, 3, fila});
    return cuenta;
}

// ---------------------------------------------------------------- inventory from documents

namespace {

// Quantities per article of the stock-moving, not annulled documents of one side whose date
// column meets the condition; a credit note counts against its side.
QHash<QString, double> cantidades_documentos(bool compras, const QString& columna_fecha, const std::optional<QDate>& desde,
                                             const QString& op_desde, const std::optional<QDate>& hasta) {
    QVariantList v;
    QString sql = compras ? QStringLiteral("SELECT r.codart, SUM(CASE WHEN t.td_nc <> 0 THEN -r.cantidad ELSE r.cantidad END) AS q "
                                           "FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = "
                                           "r.numero AND e.codprov = r.codprov")
                          : QStringLiteral("SELECT r.codart, SUM(CASE WHEN t.td_nc <> 0 THEN -r.cantidad ELSE r.cantidad END) AS q "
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
        // Reference prices: the purchases that are not annulled, up to the price date.
        QVariantList vp{codigo};
        const QString base = QStringLiteral(" FROM rencompra r INNER JOIN enccompra e ON e.tipo_doc = r.tipo_doc AND e.numero = "
                                            "r.numero AND e.codprov = r.codprov WHERE r.codart = ? AND ") +
                             condicion_dia(QStringLiteral("e.fecha_emision"), QStringLiteral("<="), fecha_precio, vp) +
                             condicion_sin_anulados(QStringLiteral("e.status"));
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
        h.escribir_numero(1, fila, fila - 6);
        h.escribir_texto(2, fila, codigo);
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("descripcion")));
        const double cifras[] = {inicial, ent, sal, existencia, primero, promedio, ultimo, existencia * precio};
        for (int c = 4; c <= 11; ++c) escribir_numero_mascara(h, c, fila, cifras[c - 4], mascara);
        h.modificar_estilo(Rango{4, fila, 11, fila}, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        ++fila;
    }
    rs.cerrar();
    h.set_filas(fila);
    h.escribir_texto(3, fila, QStringLiteral("TOTAL GENERAL:"));
    h.modificar_estilo(3, fila, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    for (const char* letra : {"D", "E", "F", "G", "K"}) {
        const int c = letra[0] - 'A' + 1;
        h.escribir_formula(c, fila, QStringLiteral("SUM(%1%3:%1%2)").arg(QLatin1String(letra)).arg(fila - 1).arg(7));
        h.set_formato(c, fila, formato_hoja_mascara(mascara));
        h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
    }
    h.modificar_estilo(Rango{4, fila, 11, fila}, [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, Qt::black}; });
    return fila - 7;
}

// ---------------------------------------------------------------- moulds and cavities

int llenar_moldes(Hoja& h, const FiltroMoldes& f) {
    dimensionar_hoja_reporte(h, 5, 4);
    preparar_encabezado_reporte(h, QStringLiteral("Reporte de Moldes y Cavidad al ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")),
                                4, false, 1, 1, 2, 3, false, 2);
    QVariantList v;
    QString sql = QStringLiteral("SELECT codigo, descripcion, caracteristica, cavidad, inactivo FROM articulos WHERE cavidad IS NOT NULL "
                                 "AND cavidad <> ''");
    if (!f.tipo.isEmpty()) {
        sql += QStringLiteral(" AND tipoart = ?");
        v << f.tipo;
    }
    if (!f.grupo.isEmpty()) {
        sql += QStringLiteral(" AND gruart = ?");
        v << f.grupo;
    }
    const struct {
        int valor;
        const char* columna;
    } ids[] = {{f.presentacion, "cod_pre"}, {f.almacen, "cod_alm"}, {f.unidad, "cod_uni"}};
    for (const auto& i : ids)
        if (i.valor > 0) {
            sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(i.columna));
            v << i.valor;
        }
    if (!f.buscar.isEmpty()) {
        sql += QStringLiteral(" AND ") + condicion_like({QStringLiteral("codigo"), QStringLiteral("descripcion"),
                                                         QStringLiteral("caracteristica")},
                                                        patron_contiene(f.buscar), v);
    }
    agregar_fila_hoja(h);
    const QStringList titulos = {QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Referencia"),
                                 QStringLiteral("Cavidad")};
    for (int c = 1; c <= 4; ++c) h.escribir_texto(c, 6, titulos[c - 1]);
    negrita(h, Rango{1, 6, 4, 6}, kLuz3d);
    Recordset rs;
    rs.abrir(sql + QStringLiteral(" ORDER BY codigo"), v);
    int n = 0;
    for (; !rs.eof(); rs.siguiente(), ++n) {
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(1, r, rs.texto(QStringLiteral("codigo")));
        h.escribir_texto(2, r, (rs.entero(QStringLiteral("inactivo")) != 0 ? QStringLiteral("**PRODUCTO INACTIVO**") : QString()) +
                                   rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(3, r, rs.texto(QStringLiteral("caracteristica")));
        h.escribir_texto(4, r, rs.texto(QStringLiteral("cavidad")));
    }
    return n;
}

// ---------------------------------------------------------------- legal inventory book

bool MesLibroInventario::vacio() const {
    return redondear(inicial, 2) == 0 && redondear(entradas, 2) == 0 && redondear(salidas, 2) == 0 &&
           redondear(retiros, 2) == 0 && redondear(autoconsumo, 2) == 0;
}

namespace {

// An article's quantities and values of a month in the book, as read from its movements, and
// whether its lines carry a cost adjustment (each then read as suma_mensual_movimientos_articulo).
struct CifrasMesLibro {
    double inicial = 0, entradas = 0, salidas = 0, retiros = 0, autoconsumo = 0;
    double valor_entradas = 0, valor_salidas = 0;
    bool cierre_anterior = true, ajuste_entradas = true, ajuste_salidas = true, ajuste_cierre = true;
};

// The month's condition on header b (see sumar_movimientos_articulo_tipo).
QString condicion_mes_libro(const QDate& inicio, const QDate& fin, int almacen, bool transferencias, QVariantList& vc) {
    QString cond = QStringLiteral(" AND ") + condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral(">="), inicio, vc);
    cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("b.mi_fecha"), QStringLiteral("<="), fin, vc);
    if (!transferencias) cond += QStringLiteral(" AND (COALESCE(b.mi_id_rel, 0) = 0 OR b.mi_prod = -1)");
    if (almacen > 0) {
        cond += QStringLiteral(" AND b.mi_cod_alm = ?");
        vc << almacen;
    }
    return cond;
}

// One article's figures, a query each.
CifrasMesLibro cifras_mes_articulo(const QString& codigo, const QDate& inicio, const QDate& fin, int almacen, bool transferencias) {
    QVariantList vc;
    const QString cond = condicion_mes_libro(inicio, fin, almacen, transferencias, vc);
    CifrasMesLibro c;
    c.inicial = calcular_saldo_articulo_fecha(codigo, inicio, QStringLiteral("<"), almacen);
    c.entradas = sumar_movimientos_articulo_tipo(codigo, cond, 1, vc);
    c.salidas = sumar_movimientos_articulo_tipo(codigo, cond + QStringLiteral(" AND b.mi_mov IN (1, 4, 5)"), -1, vc);
    c.retiros = sumar_movimientos_articulo_tipo(codigo, cond + QStringLiteral(" AND b.mi_mov = 2"), -1, vc);
    c.autoconsumo = sumar_movimientos_articulo_tipo(codigo, cond + QStringLiteral(" AND b.mi_mov = 3"), -1, vc);
    double promedio = 0;
    calcular_promedio_valor_movimientos_articulo(codigo, cond, 1, promedio, c.valor_entradas, vc);
    calcular_promedio_valor_movimientos_articulo(codigo, cond, -1, promedio, c.valor_salidas, vc);
    return c;
}

// The figures of every article of the book (of the group, when one is given) but the stock before
// the month, in two grouped queries under the same rules as the per-article ones: the month's
// entries, exits and values, and which articles have a cost adjustment in the month or the one
// before. Keyed as ExistenciasFecha finds codes.
QHash<QString, CifrasMesLibro> cifras_mes_articulos(const QDate& inicio, const QDate& fin, int almacen, bool transferencias,
                                                    const QString& grupo) {
    const bool mysql = conexion().es_mysql();
    QHash<QString, CifrasMesLibro> r;
    const auto articulos = [&](const QString& col, QVariantList& v) {
        if (grupo.isEmpty()) return QString();
        v << grupo;
        return QStringLiteral(" AND %1 IN (SELECT ga.codigo FROM articulos ga WHERE ga.gruart = ?)").arg(col);
    };
    const auto fila = [&](const Recordset& rs) -> CifrasMesLibro& {
        const QString k = clave_codigo_existencia(rs.texto(QStringLiteral("art")));
        auto it = r.find(k);
        if (it == r.end()) {
            CifrasMesLibro c;
            c.cierre_anterior = c.ajuste_entradas = c.ajuste_salidas = c.ajuste_cierre = false;
            it = r.insert(k, c);
        }
        return *it;
    };
    const QString verdadero = QString::number(sesion().dialecto_verdadero);
    // The month (sumar_movimientos_articulo_tipo, calcular_promedio_valor_movimientos_articulo).
    {
        QVariantList v;
        const QString cond = condicion_mes_libro(inicio, fin, almacen, transferencias, v);
        const QString cantidad = QStringLiteral("b.mi_tipo_mov * a.mid_cantidad");
        const auto suma = [&](const QString& cuando, const QString& que) {
            return QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)").arg(cuando, que);
        };
        QString sql = QStringLiteral("SELECT a.mid_cod_art AS art, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = 1"), cantidad) + QStringLiteral(" AS ent, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = -1 AND b.mi_mov IN (1, 4, 5)"), cantidad) + QStringLiteral(" AS sal, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = -1 AND b.mi_mov = 2"), cantidad) + QStringLiteral(" AS ret, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = -1 AND b.mi_mov = 3"), cantidad) + QStringLiteral(" AS aut, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = 1 AND a.mid_cantidad <> 0"), cantidad + QStringLiteral(" * a.mid_precio")) +
                      QStringLiteral(" AS vent, ") +
                      suma(QStringLiteral("b.mi_tipo_mov = -1 AND a.mid_cantidad <> 0"), cantidad + QStringLiteral(" * a.mid_precio")) +
                      QStringLiteral(" AS vsal FROM det_mov_inv a INNER JOIN enc_mov_inv b ON a.mid_cod_alm = b.mi_cod_alm "
                                     "AND a.mid_id_mov = b.mi_id AND a.mid_tipo_mov = b.mi_tipo_mov "
                                     "INNER JOIN alm_art c ON c.id_alm = b.mi_cod_alm "
                                     "INNER JOIN ubicacion ubic ON ubic.id_ubicacion = a.mid_id_ubicacion ") +
                      cond + QStringLiteral(" WHERE b.mi_tipo_mov IN (1, -1) AND b.mi_confirmado = ") + verdadero +
                      QStringLiteral(" AND c.tipo_alm <> 2") + articulos(QStringLiteral("a.mid_cod_art"), v) +
                      QStringLiteral(" GROUP BY a.mid_cod_art");
        Recordset rs;
        rs.abrir(sql, v);
        for (; !rs.eof(); rs.siguiente()) {
            CifrasMesLibro& c = fila(rs);
            c.entradas = rs.doble(QStringLiteral("ent"));
            c.salidas = rs.doble(QStringLiteral("sal"));
            c.retiros = rs.doble(QStringLiteral("ret"));
            c.autoconsumo = rs.doble(QStringLiteral("aut"));
            c.valor_entradas = rs.doble(QStringLiteral("vent"));
            c.valor_salidas = rs.doble(QStringLiteral("vsal"));
        }
    }
    // The cost adjustments of the month before (closing) and of the month (suma_mensual_movimientos_articulo).
    {
        const QDate anterior = inicio.addMonths(-1), siguiente = inicio.addMonths(1);
        QVariantList v{inicio, inicio, inicio, inicio, anterior, siguiente};
        QString sql = QStringLiteral(
            "SELECT d.mid_cod_art AS art, SUM(CASE WHEN e.mi_fecha < ? AND d.mid_cajuste <> 0 THEN 1 ELSE 0 END) AS c0, "
            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_eajuste <> 0 THEN 1 ELSE 0 END) AS ce, "
            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_sajuste <> 0 THEN 1 ELSE 0 END) AS cs, "
            "SUM(CASE WHEN e.mi_fecha >= ? AND d.mid_cajuste <> 0 THEN 1 ELSE 0 END) AS cf FROM det_mov_inv d INNER JOIN enc_mov_inv e "
            "ON e.mi_id = d.mid_id_mov AND e.mi_cod_alm = d.mid_cod_alm AND e.mi_tipo_mov = d.mid_tipo_mov "
            "WHERE e.mi_fecha >= ? AND e.mi_fecha < ? AND (d.mid_cajuste <> 0 OR d.mid_eajuste <> 0 OR d.mid_sajuste <> 0)");
        sql += articulos(QStringLiteral("d.mid_cod_art"), v);
        Recordset rs;
        rs.abrir(sql + QStringLiteral(" GROUP BY d.mid_cod_art"), v);
        for (; !rs.eof(); rs.siguiente()) {
            CifrasMesLibro& c = fila(rs);
            c.cierre_anterior = rs.entero(QStringLiteral("c0")) > 0;
            c.ajuste_entradas = rs.entero(QStringLiteral("ce")) > 0;
            c.ajuste_salidas = rs.entero(QStringLiteral("cs")) > 0;
            c.ajuste_cierre = rs.entero(QStringLiteral("cf")) > 0;
        }
    }
    return r;
}

MesLibroInventario calcular_mes_libro(const QString& codigo, const QDate& inicio, const QDate& fin, int almacen, int decimales,
                                      const CifrasMesLibro& c, const ValoresLibroInventario* valores) {
    const auto valor = [&](const ExistenciasFecha* grupo, const QDate& fecha) {
        if (!valores) return valor_inventario_articulo_a_fecha(codigo, almacen, fecha);
        const ExistenciaFecha* x = grupo->buscar(codigo);
        return x ? x->valor : 0.0;
    };
    const auto ajuste = [&](bool hay, const QDate& fecha, const QString& columna) {
        return hay ? suma_mensual_movimientos_articulo(codigo, fecha, columna) : 0.0;
    };
    MesLibroInventario m;
    m.inicial = c.inicial;
    m.entradas = c.entradas;
    m.salidas = c.salidas;
    m.retiros = c.retiros;
    m.autoconsumo = c.autoconsumo;
    m.total_salidas = m.salidas + m.retiros + m.autoconsumo;
    m.final_ = m.inicial + m.entradas + m.total_salidas;
    if (m.vacio()) return m;

    // Opening: the previous month's closing adjustment, else the value at the day before.
    const double v0 = valor(valores ? valores->antes : nullptr, inicio.addDays(-1));
    if (m.inicial != 0) {
        const double a0 = ajuste(c.cierre_anterior, inicio.addDays(-1), QStringLiteral("mid_cajuste"));
        m.costo_inicial = a0 != 0 ? a0 : v0 / m.inicial;
        m.valor_inicial = a0 != 0 ? m.inicial * a0 : v0;
    }
    m.valor_entradas = c.valor_entradas;
    m.costo_entradas = m.entradas > 0 ? m.valor_entradas / m.entradas : m.valor_entradas;
    if (m.entradas > 0) {
        const double ae = ajuste(c.ajuste_entradas, fin, QStringLiteral("mid_eajuste"));
        if (ae != 0) {
            m.costo_entradas = ae;
            m.valor_entradas = m.entradas * ae;
        }
    }
    m.valor_salidas = c.valor_salidas;
    m.costo_salidas = m.total_salidas != 0 ? m.valor_salidas / m.total_salidas : m.valor_salidas;
    const double as = ajuste(c.ajuste_salidas, fin, QStringLiteral("mid_sajuste"));
    if (as != 0) {
        m.costo_salidas = as;
        m.valor_salidas = m.total_salidas * as;
    }
    if (m.final_ != 0) {
        const double vf = valor(valores ? valores->cierre : nullptr, fin);
        m.costo_final = vf / m.final_;
        m.valor_final = vf;
        const double af = ajuste(c.ajuste_cierre, fin, QStringLiteral("mid_cajuste"));
        if (af != 0) {
            m.costo_final = af;
            m.valor_final = af * m.final_;
        } else if (redondear(m.entradas, 2) == 0 && m.total_salidas == 0) {
            m.costo_final = redondear(m.costo_inicial, decimales);
            m.valor_final = m.costo_final * m.final_;
        }
    }
    return m;
}

}  // namespace

MesLibroInventario mes_libro_inventario(const QString& codigo, int anio, int mes, int almacen, bool transferencias,
                                        int decimales, const ValoresLibroInventario* valores) {
    const QDate inicio(anio, mes, 1);
    const QDate fin = inicio.addMonths(1).addDays(-1);
    return calcular_mes_libro(codigo, inicio, fin, almacen, decimales, cifras_mes_articulo(codigo, inicio, fin, almacen, transferencias),
                              valores);
}

QString titulo_libro_inventario(const FiltroLibroInventario& f) {
    QString t = QStringLiteral("LIBRO DE INVENTARIO PERÍODO ") + f.mes_texto + QLatin1Char('/') + QString::number(f.anio);
    if (f.transferencias) t += QStringLiteral(" INCLUYE TRANSFERENCIAS ");
    return t;
}

void encabezado_libro_inventario(Hoja& h, const QString& titulo) {
    dimensionar_hoja_reporte(h, 6, 18);
    preparar_encabezado_reporte(h, titulo, 18, false, 1, 1, 2, 3, false, 2);
    // Headings of rows 5 and 6.
    const struct {
        int columna, ancho;
        const char* texto;
    } grupos[] = {{3, 3, "INV. INICIAL"}, {6, 3, "ENTRADAS"}, {9, 6, "SALIDAS"}, {15, 3, "INV. FINAL"}};
    for (const auto& g : grupos) {
        h.escribir_texto(g.columna, 5, QString::fromUtf8(g.texto));
        h.unir(g.columna, 5, g.ancho, 1);
    }
    const char* const titulos[] = {"CÓDIGO",   "DESCRIPCIÓN DEL PRODUCTO", "CANTIDAD", "COSTO UNITARIO", "COSTO TOTAL",
                                   "CANTIDAD", "COSTO UNITARIO", "COSTO TOTAL", "CANTIDAD", "RETIRO", "AUTO CONSUMO",
                                   "TOTAL SALIDAS", "COSTO UNITARIO", "COSTO TOTAL", "CANTIDAD", "COSTO UNITARIO",
                                   "COSTO TOTAL"};
    for (int c = 1; c <= 17; ++c) h.escribir_texto(c, 6, QString::fromUtf8(titulos[c - 1]));
    h.modificar_estilo(Rango{1, 5, 18, 5}, [](EstiloCelda& e) { e.color_fondo = QColor(215, 215, 215); });
    h.modificar_estilo(Rango{1, 6, 18, 6}, [](EstiloCelda& e) { e.color_fondo = QColor(216, 216, 216); });
    h.set_bordes(Rango{1, 5, 17, 6}, EstiloBorde::Fino);
    h.set_alto_fila(6, 20.34);
    h.set_ancho_columna(1, 9.08);
    h.set_ancho_columna(2, 31.62);
    for (int c = 3; c <= 17; ++c) h.set_ancho_columna(c, 9);
    h.ocultar_columna(18);
}

int llenar_libro_inventario(Hoja& h, const FiltroLibroInventario& f, const std::function<bool()>& avanzar) {
    const int dec = f.decimales > 0 ? f.decimales : 2;
    encabezado_libro_inventario(h, titulo_libro_inventario(f));

    // Every article of the filters: one listed has a figure of the month (cifras_mes_articulos) or a
    // stock before it, both read in grouped queries below, so the articles without any come out
    // empty and are skipped without asking for their lines here.
    QVariantList v;
    QString sql = QStringLiteral("SELECT a.codigo, a.descripcion FROM articulos a WHERE 1 = 1");
    if (!f.grupo.isEmpty()) {
        sql += QStringLiteral(" AND a.gruart = ?");
        v << f.grupo;
    }
    if (f.clasificacion > 0) {
        sql += QStringLiteral(" AND a.cla_id = ?");
        v << f.clasificacion;
    }
    if (empresa().empresa_impresora_fiscal > 0 &&
        consultar_entero(QStringLiteral("SELECT COUNT(*) FROM articulos WHERE directo <> 0")) > 0)
        sql += QStringLiteral(" AND a.directo <> 0");
    sql += f.por_descripcion ? QStringLiteral(" ORDER BY a.descripcion") : QStringLiteral(" ORDER BY a.codigo");

    // The stock (calcular_saldo_articulo_fecha) and the stock value of every article before the
    // month, and the value at its end, in one pass over the monthly balances.
    FiltroExistencias fe;
    fe.almacen = f.almacen;
    fe.grupo = f.grupo;
    fe.reglas = ReglasExistencia::Empresa;
    fe.valor = true;
    fe.fecha = QDate(f.anio, f.mes, 1).addDays(-1);
    const auto [antes, cierre] = existencias_y_valor_a_fechas(fe, QDate(f.anio, f.mes, 1).addMonths(1).addDays(-1));
    const ValoresLibroInventario valores{&antes, &cierre};
    // The quantities and values of the month of every article, in grouped queries.
    const QDate inicio(f.anio, f.mes, 1);
    const QDate fin = inicio.addMonths(1).addDays(-1);
    const QHash<QString, CifrasMesLibro> cifras = cifras_mes_articulos(inicio, fin, f.almacen, f.transferencias, f.grupo);
    const bool mysql = conexion().es_mysql();
    CifrasMesLibro sin_movimientos;
    sin_movimientos.cierre_anterior = sin_movimientos.ajuste_entradas = sin_movimientos.ajuste_salidas = sin_movimientos.ajuste_cierre = false;

    Recordset rs;
    rs.abrir(sql, v);
    int filas = 0;
    for (; !rs.eof(); rs.siguiente()) {
        if (avanzar && !avanzar()) break;
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        CifrasMesLibro c = cifras.value(clave_codigo_existencia(codigo), sin_movimientos);
        c.inicial = antes.existencia(codigo);
        const MesLibroInventario m = calcular_mes_libro(codigo, inicio, fin, f.almacen, dec, c, &valores);
        if (m.vacio()) continue;
        agregar_fila_hoja(h);
        const int r = h.filas();
        ++filas;
        h.escribir_texto(1, r, codigo);
        h.escribir_texto(2, r, rs.texto(QStringLiteral("descripcion")));
        const double cifras[] = {m.inicial,   m.costo_inicial, m.valor_inicial, m.entradas,     m.costo_entradas,
                                 m.valor_entradas, m.salidas,  m.retiros,       m.autoconsumo,  m.total_salidas,
                                 m.costo_salidas,  m.valor_salidas, m.final_,   m.costo_final,  m.valor_final};
        for (int c = 3; c <= 17; ++c) {
            const bool cantidad = c == 3 || c == 6 || (c >= 9 && c <= 12) || c == 15;
            numero(h, c, r, cifras[c - 3], cantidad ? 2 : dec);
        }
        static const char borde_izquierdo = 0;
        for (int c : {3, 6, 9, 15})
            h.modificar_estilo(c, r, &borde_izquierdo, 0, [](EstiloCelda& e) { e.izquierda = Borde{EstiloBorde::Fino, Qt::black}; });
        h.escribir_texto(18, r, codigo);
    }
    rs.cerrar();

    // Totals.
    const int ultima = h.filas();
    h.modificar_estilo(Rango{1, ultima, 18, ultima}, [](EstiloCelda& e) { e.abajo = Borde{EstiloBorde::Fino, Qt::black}; });
    agregar_fila_hoja(h);
    const int r = h.filas();
    h.escribir_texto(1, r, QStringLiteral("TOTALES: "));
    h.modificar_estilo(1, r, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    });
    for (int c = 3; c <= 18; ++c) {
        if (c == 4 || c == 7 || c == 13 || c == 16) continue;
        const QString letra = QChar(QLatin1Char(char('A' + c - 1)));
        h.escribir_formula(c, r, QStringLiteral("SUM(%1%3:%1%2)").arg(letra).arg(ultima).arg(7));
        QString formato = QStringLiteral("#,##0.") + QString(dec, QLatin1Char('0'));
        h.set_formato(c, r, formato);
        h.modificar_estilo(c, r, [](EstiloCelda& e) { e.negrita = true; });
    }
    return filas;
}

QString columna_ajuste_libro(int columna) {
    switch (columna) {
    case 7: return QStringLiteral("mid_eajuste");
    case 13: return QStringLiteral("mid_sajuste");
    case 16: return QStringLiteral("mid_cajuste");
    default: return {};
    }
}

bool ajustar_costo_libro_inventario(const QString& codigo, const QString& descripcion, int anio, int mes, int columna,
                                    double costo) {
    const QString col = columna_ajuste_libro(columna);
    if (col.isEmpty() || codigo.isEmpty() || mes < 1 || mes > 12) return false;
    const QDate inicio(anio, mes, 1);
    const QDate fin = inicio.addMonths(1).addDays(-1);
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&]() -> bool {
        QVariantList vf;
        QString mes_cond = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), inicio, vf);
        mes_cond += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), fin, vf);
        // The month's first movement (smallest number, lowest warehouse) receives a new line.
        Recordset rs;
        rs.abrir(c, QStringLiteral("SELECT e.mi_cod_alm, MIN(e.mi_id) AS mi_id FROM enc_mov_inv e WHERE ") + mes_cond +
                        QStringLiteral(" GROUP BY e.mi_cod_alm ORDER BY e.mi_cod_alm"),
                 vf);
        if (rs.eof()) return false;
        const int mi_id = rs.entero(QStringLiteral("mi_id"));
        const int almacen = rs.entero(QStringLiteral("mi_cod_alm"));
        rs.cerrar();
        QVariantList vu{costo, codigo};
        vu += vf;
        const int cambiadas = c.ejecutar(
            QStringLiteral("UPDATE det_mov_inv SET %1 = ? WHERE mid_cod_art = ? AND EXISTS (SELECT 1 FROM enc_mov_inv e WHERE "
                           "e.mi_id = det_mov_inv.mid_id_mov AND e.mi_cod_alm = det_mov_inv.mid_cod_alm AND %2)")
                .arg(col, mes_cond),
            vu);
        if (cambiadas == 0) {
            int tipo = consultar_entero(QStringLiteral("SELECT mi_tipo_mov FROM enc_mov_inv WHERE mi_id = ? AND mi_cod_alm = ?"),
                                        {mi_id, almacen});
            c.ejecutar(QStringLiteral("INSERT INTO det_mov_inv (mid_id_mov, mid_cod_alm, mid_tipo_mov, mid_cod_art, mid_desc_art, "
                                      "mid_cantidad, mid_precio, mid_id_ubicacion, mid_precio_prom, %1, mid_nro_lote) "
                                      "VALUES (?, ?, ?, ?, ?, 0, 0, NULL, 0, ?, '')")
                           .arg(col),
                       {mi_id, almacen, tipo, codigo, descripcion, costo});
        }
        registrar_auditoria(c, sesion().usuario_nombre,
                            QStringLiteral("Ajustó el costo (%1) del artículo %2 en %3/%4 a %5")
                                .arg(col, codigo)
                                .arg(mes, 2, 10, QLatin1Char('0'))
                                .arg(anio)
                                .arg(costo),
                            QStringLiteral("Inventario"));
        return true;
    });
}

}  // namespace morvel
