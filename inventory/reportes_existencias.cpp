#include "inventory/reportes_existencias.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "inventory/existencias_a_fecha.h"
#include "inventory/hoja_reportes_existencias.h"

#include <optional>
#include <vector>

namespace morvel {

using namespace hoja_existencias;

namespace {

const QString kVerdadero = QStringLiteral(" <> 0");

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
    // the currency as its list item reads: description(symbol)
    h.escribir_texto(1, 5, moneda.convierte() ? moneda.descripcion + QLatin1Char('(') + moneda.simbolo + QLatin1Char(')') +
                                                    QStringLiteral(" Tasa ") +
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

    // One grouped pass over the confirmed lines of the chosen warehouse: the opening balance (every
    // branch's warehouses, waste or not), the period's entries and exits (waste only with "Solo
    // Merma", the user's branch) and whether the article is listed (a line on or before "Hasta" in
    // the user's branch).
    QVariantList v;
    QString inicial = QStringLiteral("0");
    if (f.desde) inicial = QStringLiteral("SUM(CASE WHEN alm.tipo_alm <> 2 AND ") +
                           condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<"), *f.desde, v) +
                           QStringLiteral(" THEN e.mi_tipo_mov * d.mid_cantidad ELSE 0 END)");
    QVariantList vh;
    QString hasta = QStringLiteral("1 = 1");
    if (f.hasta) hasta = condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral("<="), *f.hasta, vh);
    hasta += condicion_sede_usuario(QStringLiteral("alm.campus"), vh);
    QString periodo = QStringLiteral("alm.tipo_alm <> 2");
    QVariantList vp;
    if (f.desde) periodo += QStringLiteral(" AND ") + condicion_dia(QStringLiteral("e.mi_fecha"), QStringLiteral(">="), *f.desde, vp);
    if (f.solo_merma) periodo += QStringLiteral(" AND d.mid_merma") + kVerdadero;
    periodo += QStringLiteral(" AND ") + hasta;
    vp += vh;
    const QString entradas = QStringLiteral("SUM(CASE WHEN e.mi_tipo_mov = 1 AND ") + periodo +
                             QStringLiteral(" THEN d.mid_cantidad ELSE 0 END)");
    v += vp;
    const QString salidas = QStringLiteral("SUM(CASE WHEN e.mi_tipo_mov = -1 AND ") + periodo +
                            QStringLiteral(" THEN -d.mid_cantidad ELSE 0 END)");
    v += vp;
    const QString en_lista = QStringLiteral("MAX(CASE WHEN ") + hasta + QStringLiteral(" THEN 1 ELSE 0 END)");
    v += vh;
    QString sql = QStringLiteral(
                      "SELECT a.codigo, a.descripcion, a.precio, a.marca, a.pro_costo, un.uni_des, m.saldo_inicial, m.entrada, "
                      "m.salida FROM articulos a INNER JOIN (SELECT d.mid_cod_art AS art, %1 AS saldo_inicial, %2 AS entrada, "
                      "%3 AS salida, %4 AS en_lista FROM det_mov_inv d INNER JOIN enc_mov_inv e ON e.mi_cod_alm = d.mid_cod_alm "
                      "AND e.mi_id = d.mid_id_mov AND e.mi_tipo_mov = d.mid_tipo_mov INNER JOIN alm_art alm ON alm.id_alm = "
                      "e.mi_cod_alm INNER JOIN ubicacion u ON u.id_ubicacion = d.mid_id_ubicacion WHERE e.mi_confirmado <> 0")
                      .arg(inicial, entradas, salidas, en_lista);
    if (f.almacen > 0) {
        sql += QStringLiteral(" AND e.mi_cod_alm = ?");
        v << f.almacen;
    }
    sql += QStringLiteral(" GROUP BY d.mid_cod_art) m ON m.art = a.codigo LEFT JOIN unidad un ON un.uni_id = a.cod_uni "
                          "WHERE m.en_lista = 1");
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

    // the figures are written as the company's mask gives them (rounded to its decimals) and the
    // sheet shows them with the heading's two decimals
    const QString formato = formato_hoja_decimales(2);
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
        // Valued only when the stock comes to whole units (0,5 rounds to 0): cost times the
        // stock to two decimals, halves to even both times.
        const double valor = redondear(existencia, 0) != 0 ? costo * redondear(existencia, 2) : 0;
        h.set_filas(fila);
        h.escribir_numero_entero(1, fila, fila - 6);
        h.escribir_texto(2, fila, codigo);
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(4, fila, rs.texto(QStringLiteral("uni_des")));
        h.escribir_texto(5, fila, rs.texto(QStringLiteral("marca")));
        const double cifras[] = {ini, ent, sal, existencia, convertir_cifra_reporte(rs.doble(QStringLiteral("precio")), f.moneda),
                                 convertir_cifra_reporte(costo, f.moneda), convertir_cifra_reporte(valor, f.moneda)};
        // (each figure to the right in the sheet's format: one change of style, worked out once per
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
        h.set_formato(c, fila, formato);
        h.modificar_estilo(c, fila, [](EstiloCelda& e) { e.negrita = true; });
    }
    h.modificar_estilo(Rango{4, fila, 12, fila}, [](EstiloCelda& e) { e.arriba = Borde{EstiloBorde::Fino, Qt::black}; });
    const double dolar = redondear(porcentaje_iva_vigente(QStringLiteral("$"), QDate::currentDate()), decimales_mascara(mascara));
    if (dolar > 0) {
        const double total = h.numero(12, fila);
        agregar_fila_hoja(h);
        const int r = h.filas();
        h.escribir_texto(11, r, QStringLiteral("Total"));
        h.escribir_numero(12, r, redondeado_mascara(total * dolar, mascara));
        h.set_formato(12, r, formato);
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

    // The stock of every listed article at the date, in one grouped query. When it fails, each
    // article's stock is 0 after the warning box, as a failing read of its own stock gives.
    FiltroExistencias fe;
    fe.fecha = f.fecha;
    fe.almacen = f.almacen;
    if (!f.codigo.trimmed().isEmpty()) fe.articulos = QStringList{f.codigo};
    ExistenciasFecha existencias;
    std::optional<QString> fallo;
    try {
        existencias = existencias_a_fecha(fe);
    } catch (const ErrorBD& e) {
        fallo = e.mensaje();
    }

    double total = 0;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const double minimo = rs.doble(QStringLiteral("stock_min"));
        const double maximo = rs.doble(QStringLiteral("stock_max"));
        if (fallo) mostrar_advertencia(QString(), *fallo);
        const double existencia = fallo ? 0 : existencias.existencia(rs.texto(QStringLiteral("codigo")), f.almacen);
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
    // the total as the company's mask gives it, shown with the sheet's two decimals
    h.escribir_numero(6, r, redondeado_mascara(total, empresa().formato_numero));
    h.set_formato(6, r, formato_hoja_decimales(2));
    negrita(h, Rango{5, r, 6, r}, kLuz3d);
    return total;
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

int llenar_listado_articulos(Hoja& h, const FiltroListadoArticulos& f, const std::function<bool()>& avanzar) {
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
        if (avanzar && !avanzar()) break;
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

// ---------------------------------------------------------------- moulds and cavities

int llenar_moldes(Hoja& h, const FiltroMoldes& f, const std::function<bool()>& avanzar) {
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
        if (avanzar && !avanzar()) break;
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

}  // namespace morvel
