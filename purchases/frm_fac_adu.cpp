#include "purchases/frm_fac_adu.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/tasas.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/interfaz.h"
#include "purchases/importacion.h"

#include <QColor>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QColor kLuz3D(227, 227, 227);  // the light edge of 3-D elements
QString mostrar(double v) { return formatear_numero(v, empresa().formato_numero); }
}  // namespace

FrmFacAdu::FrmFacAdu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmFacAdu"));
    setWindowTitle(QStringLiteral("Servicios Aduanales"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    txtSubtotal = control<QLineEdit>(this, QStringLiteral("txtSubtotal"));
    txtBaseImponible = control<QLineEdit>(this, QStringLiteral("txtBaseImponible"));
    txtexenta = control<QLineEdit>(this, QStringLiteral("txtexenta"));
    for (QLineEdit* c : {txtSubtotal, txtBaseImponible, txtexenta}) c->setReadOnly(true), c->setAlignment(Qt::AlignRight);
    f->addRow(QStringLiteral("Base Imponible:"), txtSubtotal);
    v->addLayout(f);
    Grid = control<QTableWidget>(this, QStringLiteral("Grid"));
    usar_delegado_celdas(Grid, {3, 4, 5});
    Grid->setColumnCount(6);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Id"), QStringLiteral("Servicio"), QStringLiteral("IVA"), QStringLiteral("%IVA"),
                                     QStringLiteral("(Porc%)"), QStringLiteral("Monto")});
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    v->addWidget(Grid);
    auto* g = new QFormLayout;
    g->addRow(QStringLiteral("Base Imponible+Aduana:"), txtBaseImponible);
    g->addRow(QStringLiteral("Exento Aduana:"), txtexenta);
    v->addLayout(g);
    auto* b = new QHBoxLayout;
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Registrar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    v->addLayout(b);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmFacAdu::registrar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grid, &QTableWidget::currentCellChanged, this, [this](int fila, int, int fila_antes, int col_antes) {
        if (fila_antes >= 0 && col_antes >= 0) salir_celda(col_antes + 1, fila_antes + 1);
        // the current row stands out in the 3-D light colour; the row left goes back to white
        const auto tenir = [this](int r, const QColor& color) {
            for (int c = 0; r >= 0 && r < Grid->rowCount() && c < Grid->columnCount(); ++c)
                if (QTableWidgetItem* i = Grid->item(r, c)) i->setBackground(color);
        };
        if (fila_antes != fila) tenir(fila_antes, Qt::white);
        tenir(fila, kLuz3D);
    });
    aplicar_estilo_formulario(this);
    cargar_grid_servicios();
}

double FrmFacAdu::numero(int fila, int columna) const {
    if (fila < 1 || fila > Grid->rowCount()) return 0;
    QString t;
    if (auto* c = qobject_cast<QComboBox*>(Grid->cellWidget(fila - 1, columna - 1))) t = c->currentText();
    else if (QTableWidgetItem* i = Grid->item(fila - 1, columna - 1)) t = i->text();
    double n = 0;
    return leer_numero_regional(t.trimmed(), n) ? n : 0;
}

void FrmFacAdu::cargar_grid_servicios() {
    subtotal_ = traspaso().subtotal_documento;
    txtSubtotal->setText(mostrar(subtotal_));
    monto_flete_seguro_ = 0;
    const std::vector<GastoImportacion>& a = traspaso().gastos_importacion;
    double base = 0;
    leer_numero_regional(txtSubtotal->text(), base);
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        const GastoImportacion& g = a[i];
        const int fila = int(i) + 1;
        Grid->setRowCount(fila);
        auto* letras = new QComboBox(Grid);
        letras->addItems({QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        letras->setCurrentIndex(letras->findText(g.tipo_iva.trimmed()));  // a service without a letter shows none
        Grid->setCellWidget(fila - 1, 2, letras);
        // the letter's rate and the bases follow when the user leaves the cell
        al_salir(letras, [this, letras] {
            for (int r = 0; r < Grid->rowCount(); ++r)
                if (Grid->cellWidget(r, 2) == letras) salir_celda(3, r + 1);
        });
        Grid->setItem(fila - 1, 0, new QTableWidgetItem(QString::number(g.servicio)));
        Grid->setItem(fila - 1, 1, new QTableWidgetItem(g.descripcion));
        Grid->setItem(fila - 1, 3, new QTableWidgetItem(formatear_decimales(g.porc_iva)));
        Grid->setItem(fila - 1, 4, new QTableWidgetItem(formatear_decimales(g.porcentaje)));
        double monto = g.monto;
        if (i < 2) monto_flete_seguro_ += g.monto;
        if (monto == 0 && g.porcentaje > 0) monto = monto_servicio_aduana(fila, g.porcentaje, base, monto_flete_seguro_);
        Grid->setItem(fila - 1, 5, new QTableWidgetItem(formatear_decimales(monto)));
    }
    calcular_bases_aduana();
}

void FrmFacAdu::salir_celda(int columna, int fila) {
    if (fila < 1 || fila > Grid->rowCount()) return;
    if (columna == 3) {
        auto* c = qobject_cast<QComboBox*>(Grid->cellWidget(fila - 1, 2));
        const QString letra = c ? c->currentText().trimmed() : QString();
        const double tasa = letra.isEmpty() ? 0 : porcentaje_iva_vigente(letra, ahora().date());
        Grid->item(fila - 1, 3)->setText(formatear_decimales(tasa));
    }
    monto_flete_seguro_ = numero(1, 6) + numero(2, 6);
    const QTableWidgetItem* p = Grid->item(fila - 1, 4);
    const double porcentaje = numero(fila, 5);
    if (p && !p->text().trimmed().isEmpty() && porcentaje != 0)
        Grid->item(fila - 1, 5)->setText(formatear_decimales(monto_servicio_aduana(fila, porcentaje, subtotal_, monto_flete_seguro_)));
    calcular_bases_aduana();
}

void FrmFacAdu::calcular_bases_aduana() {
    double gravado = 0, exento = 0;
    for (int f = 1; f <= Grid->rowCount(); ++f) {
        auto* c = qobject_cast<QComboBox*>(Grid->cellWidget(f - 1, 2));
        (c && c->currentText().trimmed() == QLatin1String("E") ? exento : gravado) += numero(f, 6);
    }
    txtBaseImponible->setText(mostrar(subtotal_ + gravado));
    txtexenta->setText(mostrar(exento));
}

void FrmFacAdu::registrar() {
    if (!preguntar(QStringLiteral("¿Confirma guadar la información suministrada?"))) return;
    const Traspaso& t = traspaso();
    std::vector<GastoImportacion> a;
    for (int f = 1; f <= Grid->rowCount(); ++f) {
        GastoImportacion g;
        g.servicio = int(numero(f, 1));
        g.descripcion = Grid->item(f - 1, 1) ? Grid->item(f - 1, 1)->text() : QString();
        auto* c = qobject_cast<QComboBox*>(Grid->cellWidget(f - 1, 2));
        g.tipo_iva = c ? c->currentText().trimmed() : QString();
        g.porc_iva = numero(f, 4);
        g.porcentaje = numero(f, 5);
        g.monto = numero(f, 6);
        g.tipo_doc = t.documento_tipo, g.numero = t.documento_numero, g.proveedor = t.documento_proveedor;
        a.push_back(g);
    }
    a.emplace_back();
    traspaso().gastos_importacion = a;
    accept();
}

}  // namespace morvel
