#include "production/lista_produccion.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/ui/orden_encabezado.h"
#include "inventory/almacenes.h"
#include "production/trabajador_produccion.h"

#include <algorithm>
#include <vector>

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <vector>

namespace morvel {

ListaProduccion::ListaProduccion(const QString& nombre, const QString& titulo, const QStringList& columnas, int columna_nuevo,
                                 QWidget* padre)
    : QWidget(padre), lista_(std::make_unique<Hoja>()), listado_(std::make_unique<Hoja>()), columnas_(columnas),
      columna_nuevo_(columna_nuevo) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    auto* capa = new QVBoxLayout(this);
    fraSeleccion = new QGroupBox(QStringLiteral("Seleccione"), this);
    fraSeleccion->setObjectName(QStringLiteral("fraSeleccion"));
    capa_ = new QGridLayout(fraSeleccion);
    auto fecha = [&](const char* n) {
        auto* d = new CajaFecha(QDate::currentDate(), fraSeleccion);
        d->setObjectName(QLatin1String(n));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    auto boton = [&](const char* n, const QString& t) {
        auto* b = new QPushButton(t, fraSeleccion);
        b->setObjectName(QLatin1String(n));
        return b;
    };
    DTPDesde = fecha("DTPDesde");
    DTPHasta = fecha("DTPHasta");
    cmdDA = boton("cmdDA", QStringLiteral("H"));
    cmdMA = boton("cmdMA", QStringLiteral("<"));
    cmdMS = boton("cmdMS", QStringLiteral(">"));
    cmbStatus = new QComboBox(fraSeleccion);
    cmbStatus->setObjectName(QStringLiteral("cmbStatus"));
    auto* desde = new QHBoxLayout;
    lblPeriodo_ = new QLabel(QStringLiteral("Período:"), fraSeleccion);
    lblPeriodo_->hide();
    desde->addWidget(lblPeriodo_);
    desde->addWidget(new QLabel(QStringLiteral("Desde"), fraSeleccion));
    capa_->addLayout(desde, 0, 0);
    capa_->addWidget(DTPDesde, 0, 1);
    capa_->addWidget(new QLabel(QStringLiteral("Hasta"), fraSeleccion), 0, 2);
    capa_->addWidget(DTPHasta, 0, 3);
    capa_->addWidget(cmdMA, 0, 4);
    capa_->addWidget(cmdDA, 0, 5);
    capa_->addWidget(cmdMS, 0, 6);
    lblStatus_ = new QLabel(QStringLiteral("Status"), fraSeleccion);
    capa_->addWidget(lblStatus_, 1, 0);
    capa_->addWidget(cmbStatus, 1, 1, 1, 3);
    capa->addWidget(fraSeleccion);

    lista_->set_titulos_columnas(columnas_);
    fpLista = new VistaHoja(*lista_, this);
    fpLista->setObjectName(QStringLiteral("fpLista"));
    fpLista->setToolTip(QStringLiteral("Doble clic para ver la información o agregar un nuevo documento"));
    capa->addWidget(fpLista, 1);
    fpRlistado = new VistaHoja(*listado_, this);
    fpRlistado->setObjectName(QStringLiteral("fpRlistado"));
    fpRlistado->hide();

    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(fpLista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { abrir(i.row() + 1); });
    auto tecla = [this](Qt::Key k, auto accion) {
        auto* s = new QShortcut(QKeySequence(k), this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, accion);
    };
    tecla(Qt::Key_F5, [this] { VerReporte(); });
    tecla(Qt::Key_F6, [this] { imprimir(); });
    tecla(Qt::Key_F7, [this] { exportar(); });

    cargar_combo_estatus_produccion(cmbStatus);
    aplicar_estilo_formulario(this);
    limpiar_lista();
}

// A list taken down while shown is hidden first, while its sheets are there (they go before the
// grids that show them).
ListaProduccion::~ListaProduccion() { hide(); }

QDate ListaProduccion::desde() const { return DTPDesde->date(); }
QDate ListaProduccion::hasta() const { return DTPHasta->date(); }

QString ListaProduccion::estado() const {
    return cmbStatus->currentIndex() < 1 ? QString() : cmbStatus->currentText();
}

int ListaProduccion::filas_datos() const { return std::max(0, lista_->filas() - 1); }

void ListaProduccion::limpiar_lista() {
    lista_->limpiar();
    lista_->set_filas(1);
    lista_->set_columnas(int(columnas_.size()));
    lista_->escribir_texto(columna_nuevo_, 1, QStringLiteral("(Nuevo)"));
    fpLista->aplicar_estructura();
}

int ListaProduccion::agregar_fila() {
    lista_->set_filas(lista_->filas() + 1);
    return lista_->filas();
}

void ListaProduccion::VerReporte() {
    limpiar_lista();
    try {
        llenar_lista();
    } catch (const std::exception& e) {
        if (avisar_fallo_lista()) mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    fpLista->aplicar_estructura();
}

bool ListaProduccion::imprimir() {
    if (!con_impresion()) return false;
    try {
        llenar_impresion(*listado_);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return false;
    }
    auditar_impresion();
    preparar_impresion_hoja(*listado_);
    mostrar_vista_previa_hoja(*listado_, this);
    return true;
}

void ListaProduccion::auditar_impresion() {
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
}

QString ListaProduccion::exportar() {
    // A list with a report sheet ("fpReporte") exports that sheet, as the toolbar's export does.
    if (findChild<VistaHoja*>(QStringLiteral("fpReporte"))) return exportar_reporte_excel(this);
    return exportar_grid_excel_directorio(this, *lista_);
}

void ListaProduccion::abrir(int fila) {
    if (fila < 1 || fila > lista_->filas()) return;
    try {
        abrir_fila(fila);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void ListaProduccion::agregar_filtros_articulo(QComboBox* almacen, QLineEdit* codigo, QLineEdit* descripcion,
                                               QLineEdit* trabajador, QLineEdit* nombre) {
    lblPeriodo_->show();
    lblStatus_->setText(QStringLiteral("Status:"));
    codigo_ = codigo;
    descripcion_ = descripcion;
    descripcion->setReadOnly(true);
    nombre->setReadOnly(true);
    capa_->addWidget(new QLabel(QStringLiteral("Almacén:"), fraSeleccion), 1, 4);
    capa_->addWidget(almacen, 1, 5, 1, 2);
    capa_->addWidget(new QLabel(QStringLiteral("Artículo:"), fraSeleccion), 2, 0);
    capa_->addWidget(codigo, 2, 1);
    capa_->addWidget(descripcion, 2, 2, 1, 5);
    capa_->addWidget(new QLabel(QStringLiteral("Operador:"), fraSeleccion), 3, 0);
    capa_->addWidget(trabajador, 3, 1);
    capa_->addWidget(nombre, 3, 2, 1, 5);
    llenar_combo_almacenes(almacen, QStringLiteral("(Seleccione)"), 0);
    connect(codigo, &QLineEdit::returnPressed, this, &ListaProduccion::buscar_articulo_filtro);
    al_salir(codigo, [this] { articulo_filtro_dejado(); });
    codigo->installEventFilter(this);
    connect(trabajador, &QLineEdit::returnPressed, this,
            [trabajador, nombre] { entrar_trabajador_produccion(trabajador->text(), trabajador, nombre); });
}

bool ListaProduccion::eventFilter(QObject* o, QEvent* e) {
    if (o == codigo_ && codigo_ && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        buscar_articulo_filtro();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void ListaProduccion::buscar_articulo_filtro() {
    if (!codigo_) return;
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = codigo_->text();
    t.busqueda_tipo = 1;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    codigo_->setText(t.busqueda_codigo);
    // the box, then the description: leaving the box looks the code up
    codigo_->setFocus();
    articulo_filtro_dejado();
    descripcion_->setFocus();
}

void ListaProduccion::articulo_filtro_dejado() {
    if (!codigo_) return;
    const QString codigo = codigo_->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {codigo});
        if (!rs.eof()) {
            descripcion_->setText(rs.texto(QStringLiteral("descripcion")));
            descripcion_->setFocus();
        }
    } catch (const ErrorBD&) {
    }
}

void ListaProduccion::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    agregar_encabezado_empresa(this);  // the company's RIF and name (added once)
}

bool abrir_formulario_produccion(const QString& nombre, const QString& control, const QString& texto, const char* metodo) {
    if (!formulario_registrado(nombre)) {
        mostrar_formulario_por_nombre(nombre);  // says it is not available
        return false;
    }
    QWidget* f = formulario(nombre);
    if (!f) return false;
    if (!control.isEmpty())
        if (auto* caja = f->findChild<QLineEdit*>(control)) caja->setText(texto);
    if (metodo) QMetaObject::invokeMethod(f, metodo);
    mostrar_formulario_modal(f);
    return true;
}

void ListaProduccion::ordenar_por_encabezado(int desde) {
    new OrdenEncabezado(
        fpLista->horizontalHeader(), [desde](int i) { return i + 1 >= desde; },
        [this](int i, bool) {
            Hoja& h = lista();
            const int n = h.filas(), columnas = int(columnas_.size()), columna = i + 1;
            if (n < 3) return;
            struct Fila {
                QList<QVariant> datos;
                QList<EstiloCelda> estilos;
            };
            std::vector<Fila> filas;
            for (int r = 2; r <= n; ++r) {
                Fila f;
                for (int c = 1; c <= columnas; ++c) {
                    f.datos << h.dato(c, r);
                    f.estilos << h.estilo(c, r);
                }
                filas.push_back(f);
            }
            std::stable_sort(filas.begin(), filas.end(), [&](const Fila& a, const Fila& b) {
                return QVariant::compare(a.datos[columna - 1], b.datos[columna - 1]) == QPartialOrdering::Less;
            });
            for (int r = 2; r <= n; ++r) {
                const Fila& f = filas[size_t(r - 2)];
                for (int c = 1; c <= columnas; ++c) {
                    h.escribir(c, r, f.datos[c - 1]);
                    h.set_estilo(c, r, f.estilos[c - 1]);
                }
            }
            fpLista->aplicar_estructura();
        },
        false);
}

}  // namespace morvel
