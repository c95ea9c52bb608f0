#include "purchases/frm_det_ant.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

QDateEdit* selector(QWidget* padre, const char* nombre, const QDate& d) {
    auto* e = control<CajaFecha>(padre, QString::fromLatin1(nombre));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    preparar_fecha_opcional(e, kSinFecha);
    e->setDate(d);
    return e;
}

std::optional<QDate> valor(const QDateEdit* e) {
    if (e->date() == kSinFecha) return std::nullopt;
    return e->date();
}

// Builds the frame "Seleccione" with the two pickers and the "H", "<", ">" buttons.
QGroupBox* marco_fechas(QWidget* padre, QDateEdit*& desde, QDateEdit*& hasta, QPushButton*& da, QPushButton*& ma, QPushButton*& ms) {
    auto* g = new QGroupBox(QStringLiteral("Seleccione"), padre);
    auto* h = new QHBoxLayout(g);
    const QDate d = hoy();
    desde = selector(padre, "DTPDesde", QDate(d.year(), d.month(), 1));
    hasta = selector(padre, "DTPHasta", d);
    da = boton_nombre(padre, QStringLiteral("cmdDA"), QStringLiteral("H"));
    ma = boton_nombre(padre, QStringLiteral("cmdMA"), QStringLiteral("<"));
    ms = boton_nombre(padre, QStringLiteral("cmdMS"), QStringLiteral(">"));
    h->addWidget(new QLabel(QStringLiteral("Desde")));
    h->addWidget(desde);
    h->addWidget(new QLabel(QStringLiteral("Hasta")));
    h->addWidget(hasta);
    h->addWidget(da);
    h->addWidget(ma);
    h->addWidget(ms);
    QObject::connect(da, &QPushButton::clicked, padre, [=] { ajustar_rango_fechas(desde, hasta, 1); });
    QObject::connect(ma, &QPushButton::clicked, padre, [=] { ajustar_rango_fechas(desde, hasta, 2); });
    QObject::connect(ms, &QPushButton::clicked, padre, [=] { ajustar_rango_fechas(desde, hasta, 3); });
    return g;
}

QTreeWidget* lista(QWidget* padre, const QString& col6, const QString& col7) {
    auto* l = control<QTreeWidget>(padre, QStringLiteral("Lista"));
    l->setRootIsDecorated(false);
    l->setHeaderLabels({QStringLiteral("Serie"), QStringLiteral("Número"), QStringLiteral("Fecha"), QStringLiteral("Rif"),
                        QStringLiteral("Proveedor"), col6, col7, QStringLiteral("Total"), QStringLiteral("% Solicitado"),
                        QStringLiteral("Total Solicitado"), QStringLiteral("cod_prov")});
    return l;
}

QTreeWidgetItem* item(QTreeWidget* l, const AnticipoDocumento& d, const QString& c6, const QString& c7) {
    auto* i = new QTreeWidgetItem(l);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    i->setCheckState(0, Qt::Unchecked);
    const QStringList t{d.tipo_doc, d.numero, d.fecha_emision.toString(QStringLiteral("dd/MM/yyyy")), d.rif, d.proveedor, c6, c7,
                        monto(d.total), monto(d.anticipo), monto(d.solicitado()), d.codprov};
    for (int c = 0; c < t.size(); ++c) i->setText(c, t[c]);
    return i;
}

template <class V>
std::vector<AnticipoDocumento> marcados(QTreeWidget* l, const V& filas) {
    std::vector<AnticipoDocumento> r;
    for (int i = 0; i < l->topLevelItemCount() && i < int(filas.size()); ++i)
        if (l->topLevelItem(i)->checkState(0) == Qt::Checked) r.push_back(filas[size_t(i)]);
    return r;
}

}  // namespace

FrmDetAnt::FrmDetAnt(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmDetAnt"));
    setWindowTitle(QStringLiteral("Aprobar anticipos"));
    setProperty("Tag", QStringLiteral("0"));
    auto* v = new QVBoxLayout(this);
    QGroupBox* g = marco_fechas(this, DTPDesde, DTPHasta, cmdDA, cmdMA, cmdMS);
    cmbStatus = control<QComboBox>(this, QStringLiteral("cmbStatus"));
    cmbStatus->addItems({QStringLiteral("Pendiente"), QStringLiteral("Aprobado"), QStringLiteral("(Todos)")});
    static_cast<QHBoxLayout*>(g->layout())->insertWidget(0, cmbStatus);
    cmdAprobar = boton_nombre(this, QStringLiteral("cmdAprobar"), QStringLiteral("Aprobar"));
    cmdReversar = boton_nombre(this, QStringLiteral("cmdReversar"), QStringLiteral("Reversar"));
    g->layout()->addWidget(cmdAprobar);
    g->layout()->addWidget(cmdReversar);
    v->addWidget(g);
    Lista = lista(this, QStringLiteral("Comentario"), QStringLiteral("Status"));
    v->addWidget(Lista, 1);
    aplicar_estilo_formulario(this);
    cmbStatus->setCurrentIndex(0);
    connect(cmdAprobar, &QPushButton::clicked, this, &FrmDetAnt::aprobar);
    connect(cmdReversar, &QPushButton::clicked, this, &FrmDetAnt::reversar);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { cambiar_porcentaje(); });
}

void FrmDetAnt::VerReporte() {
    Lista->clear();
    filas_.clear();
    try {
        filas_ = consultar_anticipos(cmbStatus->currentIndex(), valor(DTPDesde), valor(DTPHasta));
        for (const AnticipoDocumento& d : filas_) {
            item(Lista, d, d.comentarios, d.status);
            QApplication::processEvents();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmDetAnt::aplicar(bool aprobar) {
    if (esta_lista_sin_marcas(Lista)) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (!preguntar(aprobar ? QStringLiteral("¿Confirma aprobar los anticipos?") : QStringLiteral("¿Confirma revertir los anticipos aprobados?")))
        return;
    try {
        const std::vector<AnticipoDocumento> m = marcados(Lista, filas_);
        aprobar_anticipos(m, aprobar);
        if (!m.empty()) {
            traspaso().documento_tipo = m.back().tipo_doc;
            traspaso().documento_numero = m.back().numero;
            traspaso().documento_proveedor = m.back().codprov;
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    VerReporte();
}

void FrmDetAnt::aprobar() { aplicar(true); }
void FrmDetAnt::reversar() { aplicar(false); }

void FrmDetAnt::cambiar_porcentaje() {
    QTreeWidgetItem* i = Lista->currentItem();
    if (!i || Lista->topLevelItemCount() == 0) return;
    const int k = Lista->indexOfTopLevelItem(i);
    if (k < 0 || k >= int(filas_.size())) return;
    const QString actual = i->text(8);
    const std::optional<QString> r =
        ui().entrada(QStringLiteral("Anticipo a proveedores"), QStringLiteral("Introduzca el nuevo porcentaje del anticipo"), actual);
    double nuevo = 0;
    if (!r || !leer_numero_regional(*r, nuevo)) {
        mostrar_advertencia(texto_tipos_no_coinciden());
        return;
    }
    if (nuevo < 1 || nuevo > 100) {
        mostrar_advertencia(QStringLiteral("Debe introducir números entre el 1 al 100"));
        return;
    }
    if (nuevo == a_numero(actual)) return;
    if (!preguntar(QStringLiteral("¿Confirma actualizar el porcentaje de ") + actual + QStringLiteral(" a ") + numero_editable(nuevo) +
                   QStringLiteral("?")))
        return;
    try {
        cambiar_porcentaje_anticipo(filas_[size_t(k)], actual, nuevo);
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    VerReporte();
}

FrmAntApr::FrmAntApr(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmAntApr"));
    setWindowTitle(QStringLiteral("Anticipos aprobados"));
    setProperty("Tag", QStringLiteral("0"));
    auto* v = new QVBoxLayout(this);
    QGroupBox* g = marco_fechas(this, DTPDesde, DTPHasta, cmdDA, cmdMA, cmdMS);
    cmdAprobar = boton_nombre(this, QStringLiteral("cmdAprobar"), QStringLiteral("Procesar"));
    g->layout()->addWidget(cmdAprobar);
    v->addWidget(g);
    Lista = lista(this, QStringLiteral("Aprobado por"), QStringLiteral("Fecha Apr."));
    v->addWidget(Lista, 1);
    aplicar_estilo_formulario(this);
    connect(cmdAprobar, &QPushButton::clicked, this, &FrmAntApr::procesar);
    connect(Lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i) { marcado(i); });
}

void FrmAntApr::VerReporte() {
    llenando_ = true;
    Lista->clear();
    filas_.clear();
    try {
        filas_ = consultar_anticipos_aprobados(valor(DTPDesde), valor(DTPHasta));
        for (const AnticipoDocumento& d : filas_) {
            item(Lista, d, d.user_apr, QLocale().toString(d.fecha_apr, QLocale::ShortFormat));
            QApplication::processEvents();
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
    llenando_ = false;
}

void FrmAntApr::marcado(QTreeWidgetItem* i) {
    if (llenando_ || !i) return;
    traspaso().documento_proveedor = i->text(10);
    if (i->checkState(0) != Qt::Checked) return;
    llenando_ = true;
    for (int k = Lista->indexOfTopLevelItem(i) + 1; k < Lista->topLevelItemCount(); ++k) {
        QTreeWidgetItem* o = Lista->topLevelItem(k);
        if (o->text(10) == i->text(10)) o->setCheckState(0, Qt::Checked);
    }
    llenando_ = false;
}

void FrmAntApr::procesar() {
    if (esta_lista_sin_marcas(Lista)) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma aprobar los anticipos?"))) return;
    const std::vector<AnticipoDocumento> m = marcados(Lista, filas_);
    const double total = preparar_pago_anticipos(m);
    ContextoMenu& c = contexto_menu();
    c.banco_movimiento = 0;
    c.banco_modo = 0;
    traspaso().banco_cuenta.clear();
    c.caja_cuentas.assign(1, QVariantMap{});
    QWidget* f = formulario(QStringLiteral("FrmTransferencia"));
    if (f) {
        if (auto* b = f->findChild<QComboBox*>(QStringLiteral("cmbClasificacion"))) b->setCurrentText(QStringLiteral("Proveedores"));
        if (auto* b = f->findChild<QLineEdit*>(QStringLiteral("txtcodBenef"))) b->setText(m.back().codprov);
        if (auto* b = f->findChild<QLineEdit*>(QStringLiteral("txtDescBenef"))) b->setText(m.back().proveedor);
        if (auto* b = f->findChild<QLineEdit*>(QStringLiteral("txtMonto"))) b->setText(monto(total));
        if (auto* b = f->findChild<QLineEdit*>(QStringLiteral("txtconcepto"))) b->setText(QStringLiteral("Anticipo de Ordenes de Compras Varias"));
        mostrar_formulario_modal(f);
    } else {
        mostrar_formulario_por_nombre(QStringLiteral("FrmTransferencia"));
    }
    c.retenciones_documento.assign(1, QVariantMap{});
    VerReporte();
}

}  // namespace morvel
