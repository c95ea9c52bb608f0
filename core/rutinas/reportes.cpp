#include "core/rutinas/reportes.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/procedimientos.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/hoja/hoja_xlsx.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/signo_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPageSize>
#include <QPixmap>
#include <QPrinter>
#include <QTableView>
#include <QTreeView>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace morvel {

// ---------------------------------------------------------------- cells

void escribir_celda_texto(Hoja& g, int columna, int fila, const QString& texto, bool negrita, int tamano, bool bloqueada,
                          bool multilinea, bool centrada, bool sombreada) {
    // reports write these cells by the thousand with a few styles: each change is worked out once
    static const char etiqueta_ajuste = 0, etiqueta = 0;
    g.set_celda_actual(columna, fila);
    if (multilinea) {
        g.modificar_estilo(columna, fila, &etiqueta_ajuste, 0, [](EstiloCelda& e) { e.ajustar = true; });
        g.escribir_texto(columna, fila, texto.left(2000));
        g.set_alto_fila_necesario(fila, tamano < 10 ? 0.5 : 1.0);  // with the cell's font before this call's
    } else {
        g.escribir_texto(columna, fila, texto);
    }
    const quint64 variante = quint64(quint32(tamano)) | quint64(negrita) << 32 | quint64(bloqueada) << 33 | quint64(centrada) << 34 |
                             quint64(sombreada) << 35;
    g.modificar_estilo(columna, fila, &etiqueta, variante, [&](EstiloCelda& e) {
        e.alineacion_v = AlineacionV::Centro;
        if (centrada) e.alineacion_h = AlineacionH::Centro;
        if (sombreada) e.color_fondo = QColor(227, 227, 227);  // 3-D light
        e.tamano = tamano;
        e.negrita = negrita;
        e.bloqueada = bloqueada;
    });
}

double cifra_celda_numero(double valor) {
    constexpr double maximo = 9999999999999.99;
    return qBound(-maximo, valor, maximo);
}

void escribir_celda_numero(Hoja& g, int columna, int fila, double valor, bool negrita, int tamano, bool bloqueada, bool centrada) {
    g.set_celda_actual(columna, fila);
    g.escribir_numero(columna, fila, cifra_celda_numero(valor));
    static const char etiqueta = 0;
    const quint64 variante = quint64(quint32(tamano)) | quint64(negrita) << 32 | quint64(bloqueada) << 33 | quint64(centrada) << 34;
    g.modificar_estilo(columna, fila, &etiqueta, variante, [&](EstiloCelda& e) {
        e.formato = QStringLiteral("#,##0.00");
        e.tamano = tamano;
        e.negrita = negrita;
        e.bloqueada = bloqueada;
        e.alineacion_v = AlineacionV::Centro;
        if (centrada) e.alineacion_h = AlineacionH::Centro;
    });
}

// ---------------------------------------------------------------- report grids

void dimensionar_hoja_reporte(Hoja& g, long filas, long columnas) {
    if (filas <= 0 && columnas <= 0) g.limpiar();  // an empty sheet: no spans, widths or heights left
    g.set_columnas(int(qBound(0L, columnas, long(std::numeric_limits<int>::max()))));
    g.set_filas(int(qBound(0L, filas, long(std::numeric_limits<int>::max()))));
    g.impresion().imprimir_borde = false;
}

void agregar_fila_hoja(Hoja& g) {
    g.set_filas(g.filas() + 1);
    g.set_celda_actual(std::max(1, g.columna_actual()), g.filas());
}

void escribir_total_general_reporte(Hoja& g, int columna_etiqueta, int ancho_etiqueta, int columna_monto, double monto,
                                    const QString& mascara) {
    agregar_fila_hoja(g);
    const int fila = g.filas();
    const auto total = [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Derecha;
    };
    g.escribir_texto(columna_etiqueta, fila, QStringLiteral("Total General"));
    g.unir(columna_etiqueta, fila, ancho_etiqueta, 1);
    g.modificar_estilo(columna_etiqueta, fila, total);
    escribir_numero_mascara(g, columna_monto, fila, monto, mascara);
    g.modificar_estilo(columna_monto, fila, total);
}

void bloquear_hoja_reporte(Hoja& g) {
    if (g.filas() >= 1 && g.columnas() >= 1) g.bloquear_celdas(Rango{1, 1, g.columnas(), g.filas()});
    g.set_protegida(true);
}

void preparar_encabezado_reporte(Hoja& g, const QString& titulo, int columnas_direccion, bool logo, int logo_columna,
                                 int logo_columnas, int logo_fila, int logo_filas, bool unir_direccion, int decimales) {
    g.impresion().imprimir_borde = false;
    g.set_separadores(QLatin1Char('.'), QLatin1Char(','));
    // a number written without a format of its own shows the given decimals and the thousands
    g.set_formato_numeros(formato_hoja_decimales(decimales));
    g.set_area_color_formulario(true);  // beyond the last row and column, the form's own colour
    // the report writes its own titles: no letters or row numbers around it
    g.set_encabezados_visibles(false);
    int columna = 1;
    if (logo) {
        colocar_logo_empresa_en_grilla(g, QStringLiteral("logoempresa"), logo_columna, logo_fila, logo_columnas, logo_filas);
        columna = logo_columnas + 1;  // also when the company has no logo
    }
    const AjustesEmpresa& e = empresa();
    const QString textos[] = {e.empresa_rif.trimmed() + QLatin1Char(' ') + e.empresa_razon_social.trimmed(),
                              e.empresa_dir_fiscal.trimmed(), titulo};
    for (int i = 0; i < 3; ++i) {
        const int fila = 2 + i;
        if (fila == 3 && unir_direccion) {
            if (columnas_direccion > 1) g.unir(columna, fila, columnas_direccion, 1);
            g.modificar_estilo(columna, fila, [](EstiloCelda& s) { s.ajustar = true; });
            g.escribir_texto(columna, fila, textos[i].left(2000));
        } else {
            g.escribir_texto(columna, fila, textos[i]);
        }
        g.modificar_estilo(columna, fila, [](EstiloCelda& s) {
            s.negrita = true;
            s.bloqueada = true;
            s.alineacion_h = AlineacionH::Izquierda;
        });
        if (fila == 3 && unir_direccion) g.set_alto_fila(fila, g.alto_necesario_fila(fila));
    }
}

namespace {
const QColor luz_3d(227, 227, 227);  // the system colour "3-D light" of header cells
}

void escribir_encabezado_reporte_trabajador(Hoja& g, const QStringList& textos, int fila) {
    g.set_filas(fila);
    g.set_celda_actual(std::max(1, g.columna_actual()), fila);
    for (int c = 1; c <= 8; ++c) {
        g.escribir_texto(c, fila, textos.value(c - 1));
        g.modificar_estilo(c, fila, [c](EstiloCelda& s) {
            s.negrita = true;
            s.color_fondo = luz_3d;
            if (c >= 5) s.alineacion_h = AlineacionH::Derecha;
        });
    }
}

void escribir_fila_reporte_trabajador(Hoja& g, const QDate& fecha, const QString& documento, const QString& texto1,
                                      const QString& texto2, double monto1, double monto2, double monto3, double monto4,
                                      bool total, int mostrar_fecha, int fila, NumerosEnMascara* montos) {
    g.set_filas(fila);
    g.set_celda_actual(std::max(1, g.columna_actual()), fila);
    const QString& mascara = empresa().formato_numero;
    const double cifras[] = {monto1, monto2, monto3, monto4};
    const auto cifra = [&](int i) { return montos ? montos->texto(cifras[i]) : formatear_numero(cifras[i], mascara); };
    static const char etiqueta = 0;
    const auto estilo_cifra = [total](EstiloCelda& s) {
        s.alineacion_h = AlineacionH::Derecha;
        if (total) {
            s.negrita = true;
            s.arriba = Borde{EstiloBorde::Fino, QColor(Qt::black)};
        }
    };
    if (!total) {
        // a report writes one of these for every line: the row written at once
        Hoja::EscritorFila w(g, fila, 8);
        if (mostrar_fecha == -1 && fecha.isValid())
            w.fecha(1, fecha);
        else
            w.texto(1, QString());
        w.texto(2, documento);
        w.texto(3, texto1);
        w.texto(4, texto2);
        for (int i = 0; i < 4; ++i) {
            w.texto(5 + i, cifra(i));
            w.modificar_estilo(5 + i, &etiqueta, 0, estilo_cifra);
        }
        return;
    }
    g.escribir_texto(3, fila, (QStringLiteral("Total General ") + texto2).toUpper());
    g.unir(3, fila, 2, 1);
    g.modificar_estilo(3, fila, [](EstiloCelda& s) {
        s.negrita = true;
        s.alineacion_h = AlineacionH::Derecha;
    });
    for (int i = 0; i < 4; ++i) {
        g.escribir_texto(5 + i, fila, cifra(i));
        g.modificar_estilo(5 + i, fila, &etiqueta, 1, estilo_cifra);
    }
}

// ---------------------------------------------------------------- texts of the document printers

int buscar_ultima_posicion(int inicio, int longitud, const QString& texto, const QString& buscado) {
    Q_UNUSED(longitud);
    if (buscado.isEmpty()) return 0;
    const qsizetype i = texto.lastIndexOf(buscado, -1, Qt::CaseSensitive);
    return i >= 0 && i + 1 >= std::max(1, inicio) ? int(i + 1) : 0;
}

int buscar_posicion_corte(int inicio, int limite, const QString& texto, const QString& buscado) {
    if (buscado.isEmpty()) return 0;
    const int desde = std::max(std::max(1, inicio) - 1, std::max(0, limite));
    const qsizetype mas_alla = texto.indexOf(buscado, desde, Qt::CaseSensitive);
    if (mas_alla >= 0) return int(mas_alla + 1);
    return buscar_ultima_posicion(inicio, 0, texto, buscado);
}

QString obtener_mascara_factura(const QString& tipo_documento) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT mask_factura FROM tipo_doc WHERE td_tipo = ?"), {tipo_documento});
        if (rs.eof()) return QString();
        const QString mascara = rs.texto(QStringLiteral("mask_factura"));
        return mascara.trimmed().isEmpty() ? QString() : mascara;
    } catch (const ErrorBD&) {
        return QString();
    }
}

int decimales_mascara(const QString& mascara) {
    const int punto = mascara.lastIndexOf(QLatin1Char('.'));
    return punto < 0 ? 0 : int(mascara.size() - punto - 1);
}

QString formato_hoja_decimales(int decimales) {
    return decimales > 0 ? QStringLiteral("#,##0.") + QString(decimales, QLatin1Char('0')) : QStringLiteral("#,##0");
}

QString formato_hoja_mascara(const QString& mascara) { return formato_hoja_decimales(decimales_mascara(mascara)); }

double redondeado_mascara(double valor, const QString& mascara) {
    const double escala = std::pow(10.0, decimales_mascara(mascara));
    return std::round(valor * escala) / escala;
}

void escribir_numero_mascara(Hoja& g, int columna, int fila, double valor, const QString& mascara) {
    g.escribir_numero(columna, fila, redondeado_mascara(valor, mascara));
    g.set_formato(columna, fila, formato_hoja_mascara(mascara));
}

// ---------------------------------------------------------------- report figures

double cifra_documento_reporte(double monto, const QString& estado, bool reduce) {
    return cifra_contada(monto, estado.trimmed().compare(QLatin1String("ANULADO"), Qt::CaseInsensitive) == 0, reduce);
}

QString condicion_sin_anulados(const QString& columna) {
    return QStringLiteral(" AND (%1 IS NULL OR %1 <> 'ANULADO')").arg(columna);
}

double convertir_cifra_reporte(double monto, const MonedaReporte& moneda) {
    return moneda.convierte() ? convertir_multimoneda(moneda.tasa, moneda.operacion, monto) : monto;
}

// ---------------------------------------------------------------- export

ServiciosExportacion& servicios_exportacion() {
    static ServiciosExportacion s;
    return s;
}

QString nombre_archivo_exportacion(const QString& carpeta, const QString& nombre_formulario) {
    QString ruta = carpeta;
    if (!ruta.endsWith(QLatin1Char('/')) && !ruta.endsWith(QLatin1Char('\\'))) ruta += QLatin1Char('/');
    return ruta + QString(nombre_formulario).replace(QLatin1String("Frm"), QLatin1String("Reporte"), Qt::CaseSensitive) +
           ahora().toString(QStringLiteral("yyyyMMddHHmmss"));
}

namespace {

// `grilla` null: a form without a report sheet or list, which after the key and its approval row
// exports nothing and says nothing. The closing box names the file written with its extension
// (`aviso_con_extension`) or the path without it.
QString exportar(QWidget* formulario, Hoja* grilla, bool cuadricula, bool aviso_con_extension) {
    const QString titulo = formulario ? formulario->windowTitle() : QString();
    ServiciosExportacion& s = servicios_exportacion();
    if (leer_opcion_empresa(QStringLiteral("excel"))) {
        // The typed key is only looked up: the shared value holds the authoriser's name or nothing.
        traspaso().clave_supervisor.clear();
        const QString clave = ui().clave_supervisor().trimmed();
        QString nombre;
        try {
            if (!clave.isEmpty()) nombre = s.nombre_por_clave ? s.nombre_por_clave(clave) : nombre_vendedor_por_clave(clave);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return QString();
        }
        if (nombre.isEmpty()) {
            mostrar_advertencia(QStringLiteral("CLAVE NO VÁLIDA"));
            return QString();
        }
        traspaso().clave_supervisor = nombre;
        const QString accion = QStringLiteral("El usuario ") + nombre + QStringLiteral(" Aprobó exportar a excel en reporte de ") + titulo;
        if (s.auditar)
            s.auditar(accion, formulario);
        else
            registrar_auditoria(accion, formulario);
    }
    if (!grilla) return QString();
    // The program's folder dialog, opened on the program folder: it leaves the folder chosen in
    // ruta_archivo, or an empty text when cancelled.
    traspaso().ruta_archivo = carpeta_datos();
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmDirectorio"))) return QString();
    const QString carpeta = traspaso().ruta_archivo.trimmed();
    if (carpeta.isEmpty()) return QString();
    const QString nombre_formulario = formulario ? formulario->objectName() : QString();
    const QString base = nombre_archivo_exportacion(carpeta, nombre_formulario);
    traspaso().ruta_archivo = base;
    ConfigImpresion& p = grilla->impresion();
    p.imprimir_encabezados_filas = false;
    p.imprimir_encabezados_columnas = false;
    p.imprimir_cuadricula = cuadricula;
    p.imprimir_borde = cuadricula;
    p.imprimir_color = true;
    const QString archivo = base + QStringLiteral(".xlsx");
    QString error;
    OpcionesXlsx op;
    op.nombre_hoja = QString(nombre_formulario).replace(QLatin1String("Frm"), QLatin1String("Reporte"), Qt::CaseSensitive);
    // the user is told, and the export audited, only when the file is really there
    if (!exportar_hoja_xlsx(*grilla, archivo, op, &error) || !QFileInfo(archivo).isFile() || QFileInfo(archivo).size() == 0) {
        mostrar_advertencia(QStringLiteral("No se pudo generar el documento ") + archivo + (error.isEmpty() ? QString() : QStringLiteral(": ") + error));
        return QString();
    }
    mostrar_informacion(QStringLiteral("Documento generado en \n") + (aviso_con_extension ? archivo : base));
    if (s.auditar) s.auditar(QStringLiteral("Exportó archivo de excel en ") + titulo, formulario);
    else registrar_auditoria(QStringLiteral("Exportó archivo de excel en ") + titulo, formulario);
    return archivo;
}

}  // namespace

QString exportar_reporte_excel(QWidget* formulario) {
    VistaHoja* vista = formulario ? formulario->findChild<VistaHoja*>(QStringLiteral("fpReporte")) : nullptr;
    if (vista) return exportar(formulario, &vista->hoja(), true, false);
    if (QAbstractItemView* lista = lista_reporte_formulario(formulario)) {
        if (auto* v = qobject_cast<VistaHoja*>(lista)) return exportar(formulario, &v->hoja(), true, false);
        Hoja hoja;
        hoja_de_lista(*lista, hoja);
        return exportar(formulario, &hoja, true, false);
    }
    return exportar(formulario, nullptr, true, false);
}

QAbstractItemView* lista_reporte_formulario(QWidget* formulario) {
    // a form whose lists are no report of it (a browser that opens records) prints and exports none
    if (!formulario || formulario->property("sin_lista_reporte").toBool()) return nullptr;
    const QString nombre = formulario->property("lista_reporte").toString();
    if (!nombre.isEmpty())
        if (auto* v = formulario->findChild<QAbstractItemView*>(nombre)) return v;
    QAbstractItemView* mayor = nullptr;
    qint64 area = 0;
    for (QAbstractItemView* v : formulario->findChildren<QAbstractItemView*>()) {
        // the lists of the form itself: not a drop-down's popup, nor a dialog's
        if (!qobject_cast<QTableView*>(v) && !qobject_cast<QTreeView*>(v)) continue;
        if (v->window() != formulario->window() || !v->isVisibleTo(formulario)) continue;
        const qint64 a = qint64(v->width()) * v->height();
        if (!mayor || a > area) {
            mayor = v;
            area = a;
        }
    }
    return mayor;
}

namespace {

void celda_de_lista(Hoja& h, int columna, int fila, const QModelIndex& i) {
    const QVariant marca = i.data(Qt::CheckStateRole);
    const QVariant d = i.data(Qt::DisplayRole);
    if (marca.isValid() && (d.isNull() || d.toString().isEmpty())) {
        h.escribir_casilla(columna, fila, marca.toInt() == Qt::Checked);
        return;
    }
    switch (d.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Double:
    case QMetaType::Float:
        h.escribir_numero(columna, fila, d.toDouble());
        return;
    case QMetaType::QDate:
        h.escribir_fecha(columna, fila, d.toDate());
        h.set_formato(columna, fila, QStringLiteral("dd/mm/yyyy"));
        return;
    default: break;
    }
    const QString t = d.toString();
    const int alineacion = i.data(Qt::TextAlignmentRole).toInt();
    double n = 0;
    if ((alineacion & Qt::AlignRight) && leer_numero_regional(t, n)) {
        const qsizetype coma = t.lastIndexOf(u',');
        const int decimales = coma < 0 ? 0 : int(t.size() - coma - 1);
        h.escribir_numero(columna, fila, n);
        h.set_formato(columna, fila, decimales > 0 ? QStringLiteral("#,##0.") + QString(decimales, u'0') : QStringLiteral("#,##0"));
        return;
    }
    if (!t.isEmpty()) h.escribir_texto(columna, fila, t);
}

}  // namespace

void hoja_de_lista(const QAbstractItemView& lista, Hoja& h) {
    const QAbstractItemModel* m = lista.model();
    if (!m) return;
    auto* tabla = qobject_cast<const QTableView*>(&lista);
    auto* arbol = qobject_cast<const QTreeView*>(&lista);
    std::vector<int> columnas;
    for (int c = 0; c < m->columnCount(); ++c) {
        const bool oculta = tabla ? (tabla->isColumnHidden(c) || tabla->columnWidth(c) == 0)
                                  : arbol ? (arbol->isColumnHidden(c) || arbol->columnWidth(c) == 0) : false;
        if (!oculta) columnas.push_back(c);
    }
    // the rows a tree holds under each item follow it
    std::vector<QModelIndex> filas;
    std::function<void(const QModelIndex&)> recorrer = [&](const QModelIndex& padre) {
        for (int r = 0; r < m->rowCount(padre); ++r) {
            if (tabla && tabla->isRowHidden(r)) continue;
            if (arbol && arbol->isRowHidden(r, padre)) continue;
            const QModelIndex i = m->index(r, 0, padre);
            filas.push_back(i);
            if (arbol) recorrer(i);
        }
    };
    recorrer(QModelIndex());
    h.set_columnas(qMax(int(columnas.size()), 1));
    h.set_filas(int(filas.size()) + 1);
    const QFontMetrics medida(lista.font());
    const double ancho_caracter = qMax(1, medida.horizontalAdvance(u'0'));
    for (int k = 0; k < int(columnas.size()); ++k) {
        const int c = columnas[size_t(k)];
        h.escribir_texto(k + 1, 1, m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        EstiloCelda e = h.estilo(k + 1, 1);
        e.negrita = true;
        h.set_estilo(k + 1, 1, e);
        const int px = tabla ? tabla->columnWidth(c) : arbol ? arbol->columnWidth(c) : 0;
        if (px > 0) h.set_ancho_columna(k + 1, px / ancho_caracter);
        for (int f = 0; f < int(filas.size()); ++f) {
            const QModelIndex& i = filas[size_t(f)];
            celda_de_lista(h, k + 1, f + 2, i.siblingAtColumn(c));
        }
    }
}

QString exportar_grid_excel_directorio(QWidget* formulario, Hoja& grilla) { return exportar(formulario, &grilla, false, true); }

// ---------------------------------------------------------------- printing

Hoja*& hoja_impresion() {
    static Hoja* h = nullptr;
    return h;
}

MargenesImpresion& margenes_impresion() {
    static MargenesImpresion m;
    return m;
}

namespace {
constexpr double kMmPorTwip = 25.4 / 1440.0;
}  // namespace

void aplicar_margenes_hoja(Hoja& hoja) {
    ConfigImpresion& c = hoja.impresion();
    const MargenesImpresion& m = margenes_impresion();
    c.margen_izquierdo = double(m.izquierdo) * kMmPorTwip;
    c.margen_inferior = double(m.inferior) * kMmPorTwip;
    c.margen_superior = double(m.superior) * kMmPorTwip;
    c.margen_derecho = double(m.derecho) * kMmPorTwip;
    // The two page options of every prepared sheet: portrait, fitted to the page width.
    c.horizontal = false;
    c.ajustar_ancho = true;
    c.imprimir_encabezados_filas = false;
    c.imprimir_cuadricula = true;
    c.imprimir_encabezados_columnas = false;
    c.imprimir_borde = false;
    c.imprimir_color = true;
}

void preparar_impresion_hoja(Hoja& hoja) {
    hoja_impresion() = &hoja;
    aplicar_margenes_hoja(hoja);
}

QPrinter& impresora_actual() {
    static QPrinter* p = new QPrinter(QPrinter::HighResolution);
    return *p;
}

bool imprimir_hoja_vista_previa(short todas, short seleccion, short pagina_actual, const QString& primera, const QString& ultima,
                                short copias) {
    Hoja* h = hoja_impresion();
    if (!h) return false;
    h->impresion().nombre_trabajo = QStringLiteral("Morvel");
    RangoImpresion r;
    if (todas == -1) r.tipo = RangoImpresion::Tipo::Todas;
    else if (seleccion == -1) r.tipo = RangoImpresion::Tipo::Seleccion;
    else if (pagina_actual != 0) r.tipo = RangoImpresion::Tipo::PaginaActual;
    else {
        r.tipo = RangoImpresion::Tipo::Paginas;
        r.desde = short(primera.trimmed().toInt());
        r.hasta = short(ultima.trimmed().toInt());
    }
    if (empresa().pie_con_fecha_usuario != 0) h->impresion().pie = pie_paginas_hoja(true, true);
    if (copias <= 0) return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPrinter& pr = impresora_actual();
    pr.setDocName(h->impresion().nombre_trabajo);
    const bool ok = imprimir_copias_hoja(*h, pr, r, copias);
    QApplication::restoreOverrideCursor();
    return ok;
}

bool imprimir_copias_hoja(const Hoja& hoja, QPrinter& impresora, const RangoImpresion& rango, int copias) {
    // Each copy is a job of its own: the printer must not repeat it (a printer that prints the
    // copies of its dialog by itself would print each job that many times).
    impresora.setCopyCount(1);
    const ImpresionHoja impresion(hoja);  // one layout of the sheet for every copy
    for (int i = 0; i < copias; ++i)
        if (!impresion.imprimir(&impresora, rango, 1)) return false;
    return true;
}

QString pie_paginas_hoja(bool fecha_usuario, bool con_hora) {
    QString pie = QStringLiteral("/l") + QStringLiteral(" Página ") + QStringLiteral("/p") + QStringLiteral(" de ") + QStringLiteral("/pc");
    if (fecha_usuario) {
        const QString cuando = con_hora ? ahora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                                        : hoy().toString(QStringLiteral("dd/MM/yyyy"));
        pie += QLatin1Char(' ') + cuando + QLatin1Char(' ') + sesion().usuario_nombre;
    }
    return pie;
}

quint8 buscar_tamano_papel_tipo_doc(const QString& tipo) {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tamano FROM tipo_doc WHERE td_tipo = ?"), {tipo});
        if (rs.eof()) return 0;
        const QVariant v = rs.campo(0);
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok && n > 0 && n <= 255 ? quint8(n) : 0;
    } catch (const ErrorBD&) {
        return 0;
    }
}

void configurar_impresora_documento(QWidget* formulario) {
    Q_UNUSED(formulario);
    traspaso().modo_impresion = 0;
    QPrinter& pr = impresora_actual();
    pr.setCopyCount(1);
    const quint8 papel = buscar_tamano_papel_tipo_doc(traspaso().documento_tipo);
    // The dialog is preset on the printer itself: a cancelled dialog gives the printer back its
    // own settings (the one copy stays).
    const QPageLayout pagina = pr.pageLayout();
    const QPrinter::ColorMode color = pr.colorMode();
    const QPrinter::DuplexMode duplex = pr.duplex();
    const int resolucion = pr.resolution();
    pr.setPageOrientation(QPageLayout::Portrait);
    pr.setColorMode(QPrinter::Color);
    pr.setDuplex(QPrinter::DuplexNone);
    pr.setResolution(600);  // print quality 600; the paper bin stays the printer's own
    if (papel > 0) {
        QPageSize tam(QPageSize::id(int(papel)));
        if (tam.isValid() && tam.id() != QPageSize::Custom) pr.setPageSize(tam);
    }
    if (ui().elegir_impresora(pr)) return;
    traspaso().modo_impresion = 1;
    pr.setResolution(resolucion);
    pr.setDuplex(duplex);
    pr.setColorMode(color);
    pr.setPageLayout(pagina);
}

// ---------------------------------------------------------------- pictures

void colocar_imagen_en_grilla(Hoja& g, const QString& archivo, int columna, int fila, int columnas, int filas) {
    g.set_celda_actual(columna, fila);
    if (columnas > 0 && filas > 0) g.unir(columna, fila, columnas, filas);
    QFile f(QDir(ruta_en_datos(QStringLiteral("imagen"))).filePath(archivo));
    if (!f.open(QIODevice::ReadOnly)) return;
    g.escribir_imagen(columna, fila, f.readAll());
}

namespace {
// The company logo's bytes; empty when there is none or it cannot be read.
QByteArray logo_empresa() {
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT foto FROM empresa"));
        return rs.eof() ? QByteArray() : rs.campo(0).toByteArray();
    } catch (const ErrorBD&) {
        return QByteArray();
    }
}
}  // namespace

bool colocar_logo_empresa_en_grilla(Hoja& g, const QString& nombre, int columna, int fila, int columnas, int filas) {
    Q_UNUSED(nombre);  // the picture goes straight from the record to the cell
    const QByteArray logo = logo_empresa();
    if (logo.isEmpty()) return false;
    g.set_celda_actual(columna, fila);
    if (columnas > 0 && filas > 0) g.unir(columna, fila, columnas, filas);
    g.modificar_estilo(columna, fila, [](EstiloCelda& e) {
        e.alineacion_h = AlineacionH::Centro;
        e.alineacion_v = AlineacionV::Centro;
    });
    return g.escribir_imagen(columna, fila, logo);
}

void mostrar_logo_empresa_en_imagen(QLabel* imagen, const QString& nombre) {
    Q_UNUSED(nombre);
    const QByteArray logo = logo_empresa();
    if (logo.isEmpty() || !imagen) return;
    QPixmap p;
    if (p.loadFromData(logo)) imagen->setPixmap(p);
}

}  // namespace morvel
