#include "lines/clinica/frm_pla_cir.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "lines/clinica/cirugias.h"
#include "lines/clinica/traspaso_clinica.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmPlaCir::FrmPlaCir(QWidget* padre) : QWidget(padre), listado_(std::make_unique<Hoja>())
{
    setObjectName(QStringLiteral("FrmPlaCir"));
    setWindowTitle(QStringLiteral("Planificador de Cirugias"));
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbStatus = control<QComboBox>(marco, QStringLiteral("cmbStatus"));
    DTPDesde = control<CajaFecha>(marco, QStringLiteral("DTPDesde"));
    DTPHasta = control<CajaFecha>(marco, QStringLiteral("DTPHasta"));
    for (QDateEdit* d : {DTPDesde, DTPHasta}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    cmdDA = boton_nombre(marco, QStringLiteral("cmdDA"), QStringLiteral("H"));
    cmdMA = boton_nombre(marco, QStringLiteral("cmdMA"), QStringLiteral("<"));
    cmdMS = boton_nombre(marco, QStringLiteral("cmdMS"), QStringLiteral(">"));
    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Status"), marco), 0, 0);
    g->addWidget(cmbStatus, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Desde"), marco), 0, 2);
    g->addWidget(DTPDesde, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Hasta"), marco), 0, 4);
    g->addWidget(DTPHasta, 0, 5);
    g->addWidget(cmdMA, 0, 6);
    g->addWidget(cmdDA, 0, 7);
    g->addWidget(cmdMS, 0, 8);
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Día"), QStringLiteral("Hora"), QStringLiteral("Paciente"),
                            QStringLiteral("Cirugia"), QStringLiteral("Lugar"), QStringLiteral("Condición"), QStringLiteral("Id"),
                            QStringLiteral("Instrumentista"), QStringLiteral("Doctor"), QStringLiteral("Casa Comercial")});
    Lista->setColumnHidden(7, true);
    // widths in twips, 15 to the pixel; "Id" has none and stays hidden
    const int anchos[] = {1000, 1440, 900, 2000, 2000, 1100, 1200, 0, 1500, 1500, 2200};
    for (int c = 0; c < 11; ++c)
        if (anchos[c] > 0)
            Lista->setColumnWidth(c, anchos[c] / 15);
    auto* v = new QVBoxLayout(this);
    v->addWidget(marco);
    v->addWidget(Lista, 1);

    connect(cmdDA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 1); });
    connect(cmdMA, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 2); });
    connect(cmdMS, &QPushButton::clicked, this, [this] { ajustar_rango_fechas(DTPDesde, DTPHasta, 3); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* i) { elegir_cirugia(Lista->indexOfTopLevelItem(i)); });

    aplicar_estilo_formulario(this);
    asignar_iconos_lista(Lista);
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    DTPDesde->setDate(hoy());
    DTPHasta->setDate(hoy());
    cargar_combo_estatus_cirugia(cmbStatus);
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
}

FrmPlaCir::~FrmPlaCir() = default;

void FrmPlaCir::VerReporte() { cargar_lista_cirugias(); }

void FrmPlaCir::cargar_lista_cirugias()
{
    FiltroCirugias f;
    f.status = cmbStatus->currentIndex() <= 0 ? QString() : cmbStatus->currentText();
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    // the list is emptied first: a failing selection leaves "(Nuevo)" alone
    Lista->clear();
    new QTreeWidgetItem(Lista, {QStringLiteral("(Nuevo)")});
    const std::vector<Cirugia> lista = seleccion_cirugias(f, false);
    for (const Cirugia& c : lista) {
        QCoreApplication::processEvents();
        auto* i = new QTreeWidgetItem(Lista);
        i->setIcon(0, imagen_cv(1));
        i->setText(0, c.fecha.isValid() ? c.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        i->setText(1, c.fecha.isValid() ? nombre_dia_semana(c.fecha.dayOfWeek() % 7 + 1) : QString());
        i->setText(2, c.hora.toString(QStringLiteral("HH:mm")));
        i->setText(3, c.paciente_nombre);
        i->setText(4, c.descripcion);
        i->setText(5, c.lugar);
        i->setText(6, c.status);
        i->setText(7, QString::number(c.id));
        i->setText(8, c.instrumentista);
        i->setText(9, c.medico_nombre);
        i->setText(10, c.proveedor_nombre);
    }
}

void FrmPlaCir::elegir_cirugia(int fila)
{
    const QTreeWidgetItem* i = Lista->topLevelItem(fila);
    if (!i)
        return;
    traspaso_clinica().cirugia_id = i->text(0) == QLatin1String("(Nuevo)") ? 0 : i->text(7).toInt();
    mostrar_formulario_por_nombre(QStringLiteral("FrmCirugia"));
}

QString FrmPlaCir::buscar_factura(const QString& tipo, const QString& numero) { return morvel::buscar_factura(tipo, numero); }

void FrmPlaCir::imprimir()
{
    FiltroCirugias f;
    f.status = cmbStatus->currentIndex() <= 0 ? QString() : cmbStatus->currentText();
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    // the hourglass while the sheet is built
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        contexto_menu().titulo_reporte = QStringLiteral("Cronograma de Cirugías");
        llenar_cronograma(*listado_, f);
        registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    } catch (const ErrorBD& e) {
        QApplication::restoreOverrideCursor();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    QApplication::restoreOverrideCursor();
    preparar_impresion_hoja(*listado_);
    mostrar_vista_previa_hoja(*listado_, this);
}

}  // namespace morvel
