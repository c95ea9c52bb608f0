#include "masters/lista_articulos.h"

#include "core/db/busqueda_texto.h"
#include "core/ajustes_empresa.h"
#include "core/archivos_texto.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/negocio/precios.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "inventory/existencias_a_fecha.h"

#include <QDir>

namespace morvel {

namespace {

constexpr int kColumnaPrecio = 6;
constexpr int kColumnaExistencia = 7;

int columnas_lista(const FiltroListaArticulos& f) { return (f.cuentas ? 10 : 8) + (f.costo ? 1 : 0); }

void titulos(Hoja& h, const FiltroListaArticulos& f) {
    const int n = columnas_lista(f);
    h.set_columnas(n);
    const QString heads[] = {QStringLiteral("Código"),
                             QStringLiteral("Nombre"),
                             QStringLiteral("Tipo"),
                             f.cavidad ? QStringLiteral("Cavidad") : QStringLiteral("Unidad"),
                             QStringLiteral("Marca"),
                             QStringLiteral("Precio"),
                             QStringLiteral("Existencia"),
                             QStringLiteral("Referencias"),
                             QStringLiteral("CC. Ventas"),
                             QStringLiteral("CC. Compras")};
    const double anchos[] = {13.33, 37.35, 10.33, 11.33, 13.58, 10.58, 10.58, 22.69, 31, 31};
    const int fijas = f.cuentas ? 10 : 8;
    for (int c = 1; c <= fijas; ++c) {
        h.escribir_texto(c, kFilaTitulosArticulos, heads[c - 1]);
        h.set_ancho_columna(c, anchos[c - 1]);
    }
    if (f.costo) {
        h.escribir_texto(n, kFilaTitulosArticulos, QStringLiteral("Costo"));
        h.set_ancho_columna(n, Hoja::ancho_predeterminado);
    }
    h.modificar_estilo(Rango{1, kFilaTitulosArticulos, n, kFilaTitulosArticulos}, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Centro;
        e.color_fondo = QColor(227, 227, 227);
    });
    h.set_filas_fijas(kFilaTitulosArticulos);
}

// The conditions of the list (`lista`) or of the price file on `articulos` (alias a).
QString condiciones(const FiltroListaArticulos& f, bool lista, QVariantList& v) {
    QStringList c;
    switch (f.movimiento) {
    case 1: c << QStringLiteral("a.codigo IN (SELECT DISTINCT codart FROM rencompra)"); break;
    case 2: c << QStringLiteral("a.codigo IN (SELECT DISTINCT codart FROM renventa)"); break;
    case 3:
        c << QStringLiteral("(a.cc_compra = '' OR a.cc_compra IS NULL) AND a.codigo IN (SELECT codart FROM rencompra)");
        break;
    case 4:
        c << QStringLiteral("(a.cc_venta = '' OR a.cc_venta IS NULL) AND a.codigo IN (SELECT codart FROM renventa)");
        break;
    default: break;
    }
    if (lista && f.estado == 1) c << QStringLiteral("a.inactivo = 0");
    if (lista && f.estado == 2) {
        c << QStringLiteral("a.inactivo = ?");
        v << sesion().dialecto_verdadero;
    }
    if (!f.tipo.isEmpty()) {
        c << QStringLiteral("a.tipoart = ?");
        v << f.tipo;
    }
    if (!f.grupo.isEmpty()) {
        c << QStringLiteral("a.gruart = ?");
        v << f.grupo;
    }
    if (f.presentacion != 0) {
        c << QStringLiteral("a.cod_pre = ?");
        v << f.presentacion;
    }
    if (f.unidad != 0) {
        c << QStringLiteral("a.cod_uni = ?");
        v << f.unidad;
    }
    if (f.clasificacion != 0) {
        c << QStringLiteral("a.cla_id2 = ?");
        v << f.clasificacion;
    }
    if (!lista && f.almacen > 0) {
        c << QStringLiteral("a.cod_alm = ?");
        v << f.almacen;
    }
    if (lista && f.sin_fotos) c << sesion().dialecto_funcion_longitud + QStringLiteral("(a.foto) = 0");
    if (!f.texto.isEmpty()) {
        QStringList columnas{QStringLiteral("a.codigo"), QStringLiteral("a.descripcion"), QStringLiteral("a.caracteristica")};
        if (lista)
            columnas << QStringLiteral("a.referencias");
        c << condicion_like(columnas, patron_contiene(f.texto), v);
    }
    return c.isEmpty() ? QString() : QStringLiteral(" WHERE ") + c.join(QStringLiteral(" AND "));
}

QString orden(const FiltroListaArticulos& f) {
    return f.orden == 1 ? QStringLiteral(" ORDER BY a.descripcion") : QStringLiteral(" ORDER BY a.codigo");
}

void numero_lista(Hoja& h, int columna, int fila, double valor) {
    h.escribir_numero(columna, fila, valor);
    h.set_formato(columna, fila, QStringLiteral("#,##0.00"));
}

}  // namespace

void preparar_lista_articulos(Hoja& h, const FiltroListaArticulos& f) {
    h.set_filas(0);
    h.limpiar();
    h.set_filas(kFilaNuevoArticulo);
    titulos(h, f);
    h.escribir_texto(1, kFilaNuevoArticulo, kNuevoArticulo);
    bloquear_hoja_reporte(h);
}

int llenar_lista_articulos(Hoja& h, const FiltroListaArticulos& f) {
    preparar_lista_articulos(h, f);
    QVariantList v;
    const QString sql =
        QStringLiteral("SELECT a.codigo, a.descripcion, a.tipoart, a.marca, a.precio, a.cc_compra, a.cc_venta, a.inactivo, "
                       "(SELECT MAX(pv.descripcion) FROM plan_cuentas pv WHERE pv.codigo = a.cc_venta) AS dv, "
                       "(SELECT MAX(pc.descripcion) FROM plan_cuentas pc WHERE pc.codigo = a.cc_compra) AS dc, "
                       "(SELECT MAX(u.uni_des) FROM unidad u WHERE u.uni_id = a.cod_uni) AS unidad, "
                       "a.factor, a.pro_costo AS costo_prom, a.cavidad, a.referencias FROM articulos a") +
        condiciones(f, true, v) + orden(f);
    const int decimales = decimales_mascara(empresa().formato_numero);
    const QDate dia = hoy();
    const int n = columnas_lista(f);
    int listados = 0;
    Recordset rs;
    rs.abrir(sql, v, true);
    // The stock of the listed articles, asked at once.
    FiltroExistencias fe;
    fe.fecha = dia;
    fe.almacen = f.almacen;
    for (; !rs.eof(); rs.siguiente()) fe.articulos << rs.texto(QStringLiteral("codigo"));
    ExistenciasFecha existencias;
    try {
        existencias = existencias_a_fecha(fe);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());  // listed with no stock, as one article at a time did
    }
    rs.primero();
    for (; !rs.eof(); rs.siguiente()) {
        const QString codigo = rs.texto(QStringLiteral("codigo"));
        // The stock as the company's number mask shows it.
        const double existencia = redondear_lejos_de_cero(existencias.existencia(codigo), decimales);
        if ((f.existencia == 1 && existencia <= 0) || (f.existencia == 2 && existencia > 0)) continue;
        // (a Null price lists as 0; the factor and the average cost are columns that hold no Null)
        const double precio = precio_regla_factor(rs.campo(QStringLiteral("precio")), rs.campo(QStringLiteral("factor")),
                                                  rs.campo(QStringLiteral("costo_prom")), dia, false);
        agregar_fila_hoja(h);
        const int fila = h.filas();
        h.escribir_texto(1, fila, codigo);
        const bool inactivo = rs.entero(QStringLiteral("inactivo")) != 0;
        h.escribir_texto(2, fila, (inactivo ? kProductoInactivo : QString()) + rs.texto(QStringLiteral("descripcion")));
        h.escribir_texto(3, fila, rs.texto(QStringLiteral("tipoart")));
        if (f.cavidad) {
            h.escribir_texto(4, fila, rs.texto(QStringLiteral("cavidad")));
            h.modificar_estilo(4, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Derecha; });
        } else {
            h.escribir_texto(4, fila, rs.texto(QStringLiteral("unidad")));
            h.modificar_estilo(4, fila, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Izquierda; });
        }
        h.escribir_texto(5, fila, rs.texto(QStringLiteral("marca")));
        numero_lista(h, kColumnaPrecio, fila, precio);
        numero_lista(h, kColumnaExistencia, fila, existencia);
        h.escribir_texto(8, fila, rs.texto(QStringLiteral("referencias")).replace(QLatin1Char(';'), QLatin1Char('|')));
        if (f.cuentas) {
            h.escribir_texto(9, fila, rs.texto(QStringLiteral("cc_venta")) + QLatin1Char(' ') + rs.texto(QStringLiteral("dv")));
            h.escribir_texto(10, fila, rs.texto(QStringLiteral("cc_compra")) + QLatin1Char(' ') + rs.texto(QStringLiteral("dc")));
        }
        if (f.costo) h.escribir_numero(n, fila, rs.doble(QStringLiteral("costo_prom")));
        ++listados;
    }
    bloquear_hoja_reporte(h);
    return listados;
}

QStringList lineas_precios_articulos(const FiltroListaArticulos& f) {
    QVariantList v;
    const QString sql = QStringLiteral("SELECT a.codigo, a.descripcion, a.tipoart, a.tipoiva, a.precio, a.factor, "
                                       "a.pro_costo AS costo_prom FROM articulos a") +
                        condiciones(f, false, v) + orden(f);
    const QString mascara = empresa().formato_numero;
    const QDate dia = hoy();
    const QString fecha = dia.toString(QStringLiteral("dd/MM/yyyy"));
    QStringList lineas;
    Recordset rs;
    rs.abrir(sql, v);
    for (; !rs.eof(); rs.siguiente()) {
        const double porcentaje = porcentaje_iva_vigente(rs.texto(QStringLiteral("tipoiva")), dia);
        QStringList campos{rs.texto(QStringLiteral("codigo"))};
        if (rs.nulo(QStringLiteral("precio"))) {
            campos << QString() << QString() << QString();  // an article without a price: its amounts empty
        } else {
            const double precio = rs.doble(QStringLiteral("precio"));
            campos << formatear_numero(precio, mascara) << formatear_numero(precio * porcentaje / 100, mascara)
                   << formatear_numero(precio * (1 + porcentaje / 100), mascara);
        }
        campos << fecha;
        lineas << campos.join(QLatin1Char(';'));
    }
    return lineas;
}

QString ruta_archivo_precios(const QString& carpeta) {
    return QDir(carpeta.trimmed()).filePath(QStringLiteral("articulos.csv"));
}

bool generar_csv_articulos(const QString& carpeta, const FiltroListaArticulos& f, QString* error) {
    const QStringList lineas = lineas_precios_articulos(f);
    const QString ruta = ruta_archivo_precios(carpeta);
    QString motivo;
    if (escribir_archivo_texto(ruta, lineas, CodigoPagina::Windows1252, &motivo)) return true;
    if (error) *error = ruta + QStringLiteral(": ") + motivo;
    return false;
}

}  // namespace morvel
