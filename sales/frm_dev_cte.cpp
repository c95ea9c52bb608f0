#include "sales/frm_dev_cte.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

enum Col { A = 0, B, C, D, E, F, G, H, I, J, K, L, M, N, Columnas };

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

const QStringList kOpciones{texto_opcion_devolucion(OpcionDevolucion::Ninguna), texto_opcion_devolucion(OpcionDevolucion::Productos),
                            texto_opcion_devolucion(OpcionDevolucion::AjustePrecios),
                            texto_opcion_devolucion(OpcionDevolucion::ProductosYAjuste)};
const QStringList kAcciones{QString(), QStringLiteral("Se registrará un movimiento en inventario"),
                            QStringLiteral("Se creará un anticipo de cliente"),
                            QStringLiteral("Se registrará un movimiento en inventario y Se creará un anticipo de cliente")};

double numero_celda(const QTableWidget* g, int fila, int col) {
    const QTableWidgetItem* it = g->item(fila, col);
    double v = 0;
    return it && leer_numero_regional(it->text(), v) ? v : 0.0;
}

}  // namespace

FrmDevCte::FrmDevCte(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDevCte"));
    setWindowTitle(QStringLiteral("Devolución por Clientes"));
    cmbActividad = new QComboBox(this);
    cmbActividad->setObjectName(QStringLiteral("cmbActividad"));
    cmbActividad->addItems(kOpciones);
    lblAccion = new QLabel(this);
    lblAccion->setObjectName(QStringLiteral("lblAccion"));
    GridVentas = new QTableWidget(0, Columnas, this);
    GridVentas->setObjectName(QStringLiteral("GridVentas"));
    usar_delegado_celdas(GridVentas, {D, E, F, G, H, I, J, K, L});
    GridVentas->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QString(), QStringLiteral("Vendido"),
                                           QStringLiteral("Devuelto"), QStringLiteral("Queda"), QStringLiteral("Precio"),
                                           QStringLiteral("% Dcto"), QStringLiteral("Neto"), QStringLiteral("IVA"),
                                           QStringLiteral("Total"), QStringLiteral("% IVA"), QStringLiteral("Almacén"), QStringLiteral("Id")});
    auto caja = [this](const char* nombre, bool lectura = true) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setReadOnly(lectura);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    txtItems = caja("txtItems");
    txtDoc = caja("txtDoc");
    txtPagado = caja("txtPagado");
    txtSaldo = caja("txtSaldo");
    txtSubtotalI = caja("txtSubtotalI");
    txtpdcto = caja("txtpdcto", false);
    limitar_digitos(txtpdcto, QStringLiteral("Descuento %"));
    txtDescuento = caja("txtDescuento");
    txtExcenta = caja("txtExcenta");
    txtSubtotal = caja("txtSubtotal");
    txtIva = caja("txtIva");
    txtTotal = caja("txtTotal");
    const QStringList textos{QStringLiteral("Sub Total:"), QStringLiteral("Descuento %:"), QStringLiteral("Exento:"),
                             QStringLiteral("Base Imponible:"), QStringLiteral("IVA:"), QStringLiteral("Total General:")};
    for (int i = 0; i < textos.size(); ++i) {
        auto* l = new QLabel(textos[i], this);
        l->setObjectName(QStringLiteral("Label6_%1").arg(i));
        l->installEventFilter(this);
        Label6 << l;
    }
    Label6[1]->setToolTip(QStringLiteral("Recalcula el porcentaje de descuento"));
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));

    auto* capa = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(cmbActividad);
    arriba->addWidget(lblAccion, 1);
    capa->addLayout(arriba);
    auto* resumen = new QHBoxLayout;
    const QList<QPair<QString, QLineEdit*>> cabecera{{QStringLiteral("Items a devolver"), txtItems},
                                                    {QStringLiteral("Total documento"), txtDoc},
                                                    {QStringLiteral("Total pagado"), txtPagado},
                                                    {QStringLiteral("Total saldo"), txtSaldo}};
    for (const auto& [texto, e] : cabecera) {
        resumen->addWidget(new QLabel(texto, this));
        resumen->addWidget(e);
    }
    capa->addLayout(resumen);
    capa->addWidget(GridVentas, 1);
    auto* totales = new QGridLayout;
    QLineEdit* cajas_totales[] = {txtSubtotalI, txtpdcto, txtExcenta, txtSubtotal, txtIva, txtTotal};
    for (int i = 0; i < 6; ++i) {
        totales->addWidget(Label6[i], i, 0);
        totales->addWidget(cajas_totales[i], i, 1);
        if (i == 1) totales->addWidget(txtDescuento, i, 2);
    }
    totales->addWidget(new QLabel(QStringLiteral("Bs."), this), 5, 2);
    auto* abajo = new QHBoxLayout;
    abajo->addStretch();
    abajo->addLayout(totales);
    capa->addLayout(abajo);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    capa->addLayout(botones);
    resize(980, 560);

    connect(cmbActividad, qOverload<int>(&QComboBox::currentIndexChanged), this, &FrmDevCte::accion_elegida);
    connect(GridVentas, &QTableWidget::cellChanged, this, &FrmDevCte::celda_editada);
    // leaving a cell recalculates (a discount typed meanwhile applies then too)
    connect(GridVentas, &QTableWidget::currentCellChanged, this, [this](int, int, int fila_anterior, int) {
        if (!llenando_ && fila_anterior >= 0) recalcular();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDevCte::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    cargar();
}

bool FrmDevCte::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease && Label6.contains(static_cast<QLabel*>(objeto))) {
        recalcular();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmDevCte::accion_elegida(int indice) { lblAccion->setText(indice >= 0 && indice < kAcciones.size() ? kAcciones[indice] : QString()); }

void FrmDevCte::cargar() {
    cmbActividad->setCurrentIndex(0);
    GridVentas->setRowCount(0);
    txtItems->setText(QStringLiteral("0"));
    const Traspaso& t = traspaso();
    try {
        documento_ = cargar_devolucion_cliente(t.documento_tipo, a_entero(t.documento_numero));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    llenando_ = true;
    txtpdcto->setText(monto(0));
    txtDescuento->setText(monto(0));
    for (const RenglonDevolucion& r : documento_.renglones) {
        const int fila = GridVentas->rowCount();
        GridVentas->insertRow(fila);
        // every cell in size 9, not bold
        QFont fuente = GridVentas->font();
        fuente.setPointSize(9);
        fuente.setBold(false);
        auto poner = [&](int col, const QString& texto, bool editable = false) {
            auto* it = new QTableWidgetItem(texto);
            it->setFont(fuente);
            if (!editable) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            if (col != A && col != B) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            GridVentas->setItem(fila, col, it);
        };
        poner(A, r.articulo);
        poner(B, r.descripcion);
        poner(C, QString());
        poner(D, monto(r.vendido));
        poner(E, monto(0), true);
        poner(F, QString());
        poner(G, monto(r.precio), true);
        poner(H, monto(r.descuento), true);
        poner(I, QString());
        poner(J, QString());
        poner(K, QString());
        poner(L, monto(r.porc_iva));
        poner(M, r.almacen);
        poner(N, QString::number(r.id_renglon));
    }
    llenando_ = false;
    txtDoc->setText(monto(documento_.total_documento));
    txtPagado->setText(monto(documento_.cobrado));
    txtSaldo->setText(monto(documento_.total_documento - documento_.cobrado));
    recalcular();
}

DevolucionCliente FrmDevCte::devolucion() const {
    DevolucionCliente d = documento_;
    for (int i = 0; i < static_cast<int>(d.renglones.size()) && i < GridVentas->rowCount(); ++i) {
        RenglonDevolucion& r = d.renglones[i];
        r.devolver = numero_celda(GridVentas, i, E);
        r.precio = numero_celda(GridVentas, i, G);
        r.descuento = numero_celda(GridVentas, i, H);
    }
    return d;
}

// The row's computed cells follow its quantity, price and discount at once; the totals wait for
// the cell to be left or a caption to be clicked.
void FrmDevCte::celda_editada(int fila, int columna) {
    if (llenando_) return;
    if (columna != E && columna != G && columna != H) return;
    const DevolucionCliente d = devolucion();
    if (fila >= 0 && fila < static_cast<int>(d.renglones.size())) escribir_calculadas(fila, d.renglones[fila]);
}

void FrmDevCte::escribir_calculadas(int fila, const RenglonDevolucion& r) {
    llenando_ = true;
    GridVentas->item(fila, F)->setText(monto(r.queda()));
    GridVentas->item(fila, I)->setText(monto(r.neto()));
    GridVentas->item(fila, J)->setText(monto(r.iva()));
    GridVentas->item(fila, K)->setText(monto(r.total()));
    llenando_ = false;
}

void FrmDevCte::recalcular() {
    const DevolucionCliente d = devolucion();
    for (int i = 0; i < static_cast<int>(d.renglones.size()) && i < GridVentas->rowCount(); ++i) escribir_calculadas(i, d.renglones[i]);
    double pd = 0;
    if (!leer_numero_regional(txtpdcto->text(), pd)) pd = 0;
    const TotalesDevolucion t = calcular_totales_devolucion(d.renglones, pd);
    txtItems->setText(QString::number(t.items));
    txtSubtotalI->setText(monto(t.subtotal));
    txtpdcto->setText(numero_editable(pd));
    txtDescuento->setText(monto(t.descuento));
    txtExcenta->setText(monto(t.exento));
    txtSubtotal->setText(monto(t.base));
    txtIva->setText(monto(t.iva));
    txtTotal->setText(monto(t.total));
}

void FrmDevCte::guardar() {
    const int opcion = cmbActividad->currentIndex();
    if (opcion <= 0) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar una opción a procesar"));
        return;
    }
    if (ui().pregunta(QString::fromLatin1(kTituloPrograma), QStringLiteral("Se realizará lo siguiente : ") + cmbActividad->currentText() +
                                                              QStringLiteral(", ¿Confirma actualizar la información?")) != Respuesta::Si)
        return;
    const QString caja = empresa().empresa_caja;
    if (caja.isEmpty()) {
        mostrar_advertencia(QStringLiteral("No existe una caja para registrar la información"));
        return;
    }
    double pd = 0;
    leer_numero_regional(txtpdcto->text(), pd);
    // the items and the total as the boxes show them
    DevolucionMostrada mostrada;
    mostrada.items = txtItems->text().trimmed().toInt();
    leer_numero_regional(txtTotal->text(), mostrada.total);
    mostrada.total = std::fabs(mostrada.total);
    const Traspaso& t = traspaso();
    const ClienteAnticipo cliente{t.documento_tipo_pago, t.documento_cliente, t.documento_cliente_nombre};
    try {
        resultado_ = registrar_devolucion_cliente(devolucion(), static_cast<OpcionDevolucion>(opcion), pd, cliente, caja, mostrada);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    accept();
}

}  // namespace morvel
