#include "sales/frm_gen_nc.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/traspaso.h"
#include "core/permisos.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/formulario_sin_recarga.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/hoja/hoja.h"
#include "core/negocio/declaracion_iva.h"
#include "inventory/almacenes.h"
#include "inventory/inventario_documentos.h"
#include "inventory/movimientos_manuales.h"

#include <QComboBox>
#include <functional>
#include <stdexcept>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace morvel {

namespace {

enum Col { Codigo, Descripcion, Almacen, CentroCosto, Cantidad, Precio, Dcto, TipoIva, SubTotal, Ubicacion, Unidad, Auxiliar,
           CantAlm, Lote, Vence, Alerta, Dolar, Columnas };

QString num(double v)
{
    return formatear_decimales(v, 2);
}

// The boxes of the totals and the amounts loaded from the source: the company's amount mask.
QString monto(double v)
{
    return formatear_numero(v, empresa().formato_numero);
}

QString celda(const QTableWidget* g, int fila, int col)
{
    return leer_texto_celda_grilla(g, col, fila);
}

void poner(QTableWidget* g, int fila, int col, const QString& texto)
{
    auto* i = g->item(fila, col);
    if (!i) {
        i = new QTableWidgetItem;
        g->setItem(fila, col, i);
    }
    i->setText(texto);
}

QLineEdit* caja(QWidget* padre, const char* nombre, bool solo_lectura = false)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->setReadOnly(solo_lectura);
    return e;
}

QDateEdit* fecha(QWidget* padre, const char* nombre)
{
    auto* d = new CajaFecha(hoy(), padre);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

int dato_combo(const QComboBox* c)
{
    return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

// Enter in the editor of a code cell: once the editor's text is in the cell, the code's article.
class DelegadoNota : public DelegadoCeldas {
public:
    DelegadoNota(FrmGenNC* f, QObject* padre) : DelegadoCeldas(padre), f_(f) {}
    bool eventFilter(QObject* editor, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            const QModelIndex i = f_->GridCompras->currentIndex();
            if ((k == Qt::Key_Return || k == Qt::Key_Enter) && i.isValid() && i.column() == Codigo) {
                const bool hecho = DelegadoCeldas::eventFilter(editor, e);
                QTimer::singleShot(0, f_, [f = QPointer<FrmGenNC>(f_), fila = i.row()] {
                    if (f)
                        f->entrar_articulo(fila);
                });
                return hecho;
            }
        }
        return DelegadoCeldas::eventFilter(editor, e);
    }

private:
    FrmGenNC* f_;
};

}  // namespace

namespace {

QString& titulo_proxima_nota()
{
    static QString titulo;
    return titulo;
}

}  // namespace

void fijar_titulo_proxima_nota(const QString& titulo)
{
    titulo_proxima_nota() = titulo;
}

FrmGenNC::FrmGenNC(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmGenNC"));
    setWindowTitle(QStringLiteral("Nota de Crédito"));
    const Traspaso& t = traspaso();
    venta_ = contexto_menu().modo_consulta != 0;
    credito_ = t.nota_credito_devolucion;
    copia_ = t.nota_credito_modo;
    origen_tipo_ = t.documento_tipo;
    origen_numero_ = t.documento_numero;
    origen_proveedor_ = t.documento_proveedor;
    // the design caption, or the one an opener gave it before showing it (the sales form names a
    // debit note)
    if (!titulo_proxima_nota().isEmpty()) {
        setWindowTitle(titulo_proxima_nota());
        titulo_proxima_nota().clear();
    }

    cmbtipodoc = new QComboBox(this);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    txtNrofact = caja(this, "txtNrofact");
    txtnrocontrol = caja(this, "txtnrocontrol");
    DTPFecha = fecha(this, "DTPFecha");
    DTPVence = fecha(this, "DTPVence");
    // no due date until the user chooses one
    preparar_fecha_opcional(DTPVence);
    DTPVence->setDate(DTPVence->minimumDate());
    DTPDeclaracion = fecha(this, "DTPDeclaracion");
    DTPFechaIVA = fecha(this, "DTPFechaIVA");
    DTPFechaISLR = fecha(this, "DTPFechaISLR");
    DTPFechaISLR2 = fecha(this, "DTPFechaISLR2");
    cmbModalidad = new QComboBox(this);
    cmbModalidad->setObjectName(QStringLiteral("cmbModalidad"));
    cmbModalidad->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Transferencia"), QStringLiteral("Efectivo ó Cheques")});
    lblMod = new QLabel(QStringLiteral("Decreto No. 3.085:"), this);
    lblMod->setObjectName(QStringLiteral("lblMod"));
    cmdIva7 = boton_nombre(this, QStringLiteral("cmdIva7"), QStringLiteral("Generar al 7%"));
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Registrar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    cmbIVA = new QComboBox(this);
    cmbIVA->setObjectName(QStringLiteral("cmbIVA"));
    txtporcIVA = caja(this, "txtporcIVA");
    txtTotalIVA = caja(this, "txtTotalIVA", true);
    cmbISLR = new QComboBox(this);
    cmbISLR->setObjectName(QStringLiteral("cmbISLR"));
    txtporcISLR = caja(this, "txtporcISLR");
    txtISLRM = caja(this, "txtISLRM");
    txtTotalISLR = caja(this, "txtTotalISLR", true);
    txtStndo = caja(this, "txtStndo", true);
    txtTISLR2 = caja(this, "txtTISLR2", true);
    cmbISLR2 = new QComboBox(this);
    cmbISLR2->setObjectName(QStringLiteral("cmbISLR2"));
    txtporcISLR2 = caja(this, "txtporcISLR2");
    txtISLRM2 = caja(this, "txtISLRM2");
    txtTotalISLR2 = caja(this, "txtTotalISLR2", true);
    txtStndo2 = caja(this, "txtStndo2", true);
    txtTISLR3 = caja(this, "txtTISLR3", true);
    txtSubtotalI = caja(this, "txtSubtotalI", true);
    txtpdcto = caja(this, "txtpdcto");
    txtDescuento = caja(this, "txtDescuento", true);
    txtSubtotal = caja(this, "txtSubtotal", true);
    txtexcento = caja(this, "txtexcento", true);
    txtIva = caja(this, "txtIva", true);
    txtTotal = caja(this, "txtTotal", true);
    limitar_digitos({{txtporcIVA, QStringLiteral("% Retención IVA")},
                     {txtporcISLR, QStringLiteral("% Retención ISLR")},
                     {txtISLRM, QStringLiteral("Base Retención ISLR")},
                     {txtporcISLR2, QStringLiteral("% Retención ISLR 2")},
                     {txtISLRM2, QStringLiteral("Base Retención ISLR 2")},
                     {txtpdcto, QStringLiteral("Descuento %")}});
    GridCompras = new QTableWidget(0, Columnas, this);
    GridCompras->setObjectName(QStringLiteral("GridCompras"));
    GridCompras->setItemDelegate(new DelegadoNota(this, GridCompras));
    usar_delegado_celdas(GridCompras, {Cantidad, Precio, Dcto, SubTotal})
        ->fijar_rango_columna(Cantidad, credito_ ? -99999999999.99 : 0, credito_ ? 0 : 99999999999.99);
    GridCompras->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Almacén"),
                                            QStringLiteral("Centro Costo"), QStringLiteral("Cantidad"), QStringLiteral("Precio"),
                                            QStringLiteral("% Dcto"), QStringLiteral("Tipo Iva"), QStringLiteral("Sub Total")});
    for (int c = Unidad; c < Columnas; ++c)
        GridCompras->setColumnHidden(c, true);

    auto* cabecera = new QGridLayout;
    int f = 0;
    auto fila = [&](const QString& rotulo, QWidget* w, int col) {
        cabecera->addWidget(new QLabel(rotulo, this), f, col * 2);
        cabecera->addWidget(w, f, col * 2 + 1);
    };
    fila(QStringLiteral("Serie:"), cmbtipodoc, 0);
    fila(QStringLiteral("Nro. documento:"), txtNrofact, 1);
    fila(QStringLiteral("Nro. control:"), txtnrocontrol, 2);
    ++f;
    fila(QStringLiteral("Fecha Emisión:"), DTPFecha, 0);
    fila(QStringLiteral("Fecha Vence:"), DTPVence, 1);
    fila(QStringLiteral("Fecha Declaración:"), DTPDeclaracion, 2);
    ++f;
    fila(QStringLiteral("Retención IVA:"), cmbIVA, 0);
    fila(QStringLiteral("%:"), txtporcIVA, 1);
    fila(QStringLiteral("Monto:"), txtTotalIVA, 2);
    ++f;
    fila(QStringLiteral("Retención ISLR:"), cmbISLR, 0);
    fila(QStringLiteral("%:"), txtporcISLR, 1);
    fila(QStringLiteral("Monto:"), txtTotalISLR, 2);
    fila(QStringLiteral("Base:"), txtISLRM, 3);
    fila(QStringLiteral("Sustraendo:"), txtStndo, 4);
    fila(QStringLiteral("Retenido:"), txtTISLR2, 5);
    ++f;
    fila(QStringLiteral("Retención ISLR 2:"), cmbISLR2, 0);
    fila(QStringLiteral("%:"), txtporcISLR2, 1);
    fila(QStringLiteral("Monto:"), txtTotalISLR2, 2);
    fila(QStringLiteral("Base:"), txtISLRM2, 3);
    fila(QStringLiteral("Sustraendo:"), txtStndo2, 4);
    fila(QStringLiteral("Retenido:"), txtTISLR3, 5);
    ++f;
    fila(QStringLiteral("Fecha IVA:"), DTPFechaIVA, 0);
    fila(QStringLiteral("Fecha ISLR:"), DTPFechaISLR, 1);
    fila(QStringLiteral("Fecha ISLR 2:"), DTPFechaISLR2, 2);
    cabecera->addWidget(lblMod, f, 6);
    cabecera->addWidget(cmbModalidad, f, 7);
    auto* totales = new QGridLayout;
    const QList<QPair<QString, QLineEdit*>> cajas{{QStringLiteral("Sub Total:"), txtSubtotalI}, {QStringLiteral("Descuento %:"), txtpdcto},
                                                 {QStringLiteral("Descuento:"), txtDescuento}, {QStringLiteral("Base Imponible:"), txtSubtotal},
                                                 {QStringLiteral("Exento:"), txtexcento}, {QStringLiteral("IVA:"), txtIva},
                                                 {QStringLiteral("Total:"), txtTotal}};
    for (int i = 0; i < cajas.size(); ++i) {
        // a click on a caption of the totals applies the discount percentage
        auto* rotulo = new QLabel(cajas[i].first, this);
        rotulo->setObjectName(QStringLiteral("Label6"));
        rotulo->installEventFilter(this);
        totales->addWidget(rotulo, i, 0);
        totales->addWidget(cajas[i].second, i, 1);
    }
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdIva7);
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    auto* centro = new QHBoxLayout;
    centro->addWidget(GridCompras, 1);
    centro->addLayout(totales);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cabecera);
    todo->addLayout(centro, 1);
    todo->addLayout(botones);

    // Series, withholding concepts, the decree's modality.
    try {
        cargar_tipos_doc_vendedor(cmbtipodoc, venta_ ? -1 : 0, credito_ ? -1 : 0, credito_ ? 0 : -1, 0, venta_ ? 0 : -1, 0, 0, 0, 0);
        cargar_retenciones_por_tabla(cmbIVA, QStringLiteral("ret_iva"));
        cargar_retenciones_por_tabla(cmbISLR, QStringLiteral("ret_islr"));
        cargar_retenciones_por_tabla(cmbISLR2, QStringLiteral("ret_islr"));
        for (QComboBox* c : {cmbIVA, cmbISLR, cmbISLR2}) {
            if (c->count() == 0 || !c->itemText(0).isEmpty())
                c->insertItem(0, QString(), 0);
            c->setCurrentIndex(0);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    const bool decreto = leer_opcion_empresa(QStringLiteral("var_iva"));
    cmbModalidad->setVisible(decreto);
    lblMod->setVisible(decreto);
    cmdIva7->setVisible(decreto);

    // leaving the series list: its numbering (the list's own moves and filling do nothing)
    al_salir(cmbtipodoc, [this] { serie_elegida(); });
    // an edited cell: its line again (a code's article comes with Enter only)
    connect(GridCompras, &QTableWidget::cellChanged, this, [this](int fila, int columna) {
        if (!cargando_)
            salir_celda(fila, columna);
    });
    // the cell the cursor leaves, whether or not it was edited
    connect(GridCompras, &QTableWidget::currentCellChanged, this, [this](int, int, int fila_anterior, int columna_anterior) {
        if (!cargando_ && fila_anterior >= 0 && fila_anterior < GridCompras->rowCount())
            salir_celda(fila_anterior, columna_anterior);
    });
    // leaving a concept list works out its withholding (the concept a copied source shows leaves
    // the boxes as they are)
    al_salir(cmbIVA, [this] { retencion_iva_elegida(); });
    al_salir(cmbISLR, [this] { retencion_islr_elegida(1); });
    al_salir(cmbISLR2, [this] { retencion_islr_elegida(2); });
    GridCompras->installEventFilter(this);
    // the user coming to an empty discount finds ",00" there
    al_entrar(txtDescuento, [this] {
        if (txtDescuento->text().isEmpty())
            txtDescuento->setText(QStringLiteral(",00"));
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { registrar(0); });
    connect(cmdIva7, &QPushButton::clicked, this, [this] { registrar(7); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    // the entry is audited with the caption the house style left; a debit note is then captioned
    // as such
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    if (!credito_)
        setWindowTitle(QStringLiteral("Nota de Débito"));
    if (copia_)
        cargar_origen();
    if (venta_) {
        try {
            descuento_maximo_ = descuento_maximo_nota(origen_tipo_, origen_numero_);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    if (GridCompras->rowCount() == 0)
        mostrar_renglones({RenglonNota{}});
    calcular_totales();
}

QDate FrmGenNC::fecha_vence() const
{
    return DTPVence->date() == DTPVence->minimumDate() ? QDate() : DTPVence->date();
}

void FrmGenNC::serie_elegida()
{
    try {
        automatica_ = !cmbtipodoc->currentText().isEmpty() && tipo_doc_automatico(cmbtipodoc->currentText());
    } catch (const ErrorBD&) {
        automatica_ = false;
    }
    if (automatica_)
        txtNrofact->setText(QStringLiteral("(Nuevo)"));
    else
        txtNrofact->clear();
    txtNrofact->setEnabled(!automatica_);
    txtnrocontrol->setEnabled(!automatica_);
    if (automatica_)
        DTPFecha->setFocus();
    else
        txtNrofact->setFocus();
}

namespace {

// One step of a withholding handler: a lookup that fails, or a box that holds no number, skips
// it and the next one runs.
void paso_retencion(const std::function<void()>& paso)
{
    try {
        paso();
    } catch (const ErrorBD&) {
    } catch (const std::invalid_argument&) {
    }
}

double numero_de(const QLineEdit* caja)
{
    double v = 0;
    if (!leer_numero_regional(caja->text(), v))
        throw std::invalid_argument("no es un número");
    return v;
}

}  // namespace

void FrmGenNC::retencion_iva_elegida()
{
    paso_retencion([&] { txtporcIVA->setText(numero_editable(porcentaje_retencion(dato_combo(cmbIVA), 0))); });
    paso_retencion([&] { txtTotalIVA->setText(numero_editable(numero_de(txtIva) * numero_de(txtporcIVA) / 100)); });
}

void FrmGenNC::retencion_islr_elegida(int cual)
{
    QComboBox* combo = cual == 1 ? cmbISLR : cmbISLR2;
    QLineEdit* base = cual == 1 ? txtISLRM : txtISLRM2;
    QLineEdit* porc = cual == 1 ? txtporcISLR : txtporcISLR2;
    QLineEdit* monto = cual == 1 ? txtTotalISLR : txtTotalISLR2;
    QLineEdit* sustraendo = cual == 1 ? txtStndo : txtStndo2;
    QLineEdit* retenido = cual == 1 ? txtTISLR2 : txtTISLR3;
    const int concepto = dato_combo(combo);
    double minimo = 0;
    // plain numbers, as typed ones
    sustraendo->setText(QStringLiteral("0"));
    paso_retencion([&] {
        if (base->text().trimmed().isEmpty() || numero_de(base) == 0)
            base->setText(numero_editable(cual == 1 ? numero_de(txtSubtotal) - numero_de(txtexcento) : numero_de(txtSubtotal)));
    });
    paso_retencion([&] { porc->setText(numero_editable(porcentaje_retencion(concepto, 1))); });
    paso_retencion([&] { minimo = monto_minimo_retencion(concepto, 1); });
    sustraendo->setText(QStringLiteral("0"));
    paso_retencion([&] { monto->setText(numero_editable(numero_de(base) * numero_de(porc) / 100)); });
    paso_retencion([&] {
        if (std::abs(numero_de(base)) > minimo)
            sustraendo->setText(numero_editable(sustraendo_concepto_retencion(concepto, 1)));
    });
    paso_retencion([&] { retenido->setText(numero_editable(numero_de(monto) - numero_de(sustraendo))); });
}

void FrmGenNC::validar_descuento()
{
    double p = 0;
    if (leer_numero_regional(txtpdcto->text(), p) && descuento_maximo_ > 0 && std::abs(p) > descuento_maximo_) {
        mostrar_advertencia(QStringLiteral("El descuento seleccionado es mayor a la ficha del cliente"));
        txtpdcto->setText(monto(p < 0 ? -descuento_maximo_ : descuento_maximo_));
    }
    calcular_totales();
}

void FrmGenNC::eliminar_renglon(int fila)
{
    if (GridCompras->rowCount() <= 1 || fila < 0 || fila >= GridCompras->rowCount())
        return;
    cargando_ = true;
    GridCompras->removeRow(fila);
    cargando_ = false;
    calcular_totales();
}

void FrmGenNC::detalle_renglon(int fila)
{
    if (fila < 0 || fila >= GridCompras->rowCount())
        return;
    Traspaso& t = traspaso();
    t.articulo_codigo = celda(GridCompras, fila, Codigo);
    t.lote_renglon = celda(GridCompras, fila, Lote);
    const QDate vence = QDate::fromString(celda(GridCompras, fila, Vence), Qt::ISODate);
    t.vencimiento_renglon = vence.isValid() ? vence.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    t.recordatorio_renglon = celda(GridCompras, fila, Alerta).toInt();
    t.dolar_referencia_renglon = QString::number(a_numero(celda(GridCompras, fila, Dolar)), 'g', 15);
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado")))
        return;
    if (fila >= GridCompras->rowCount())
        return;
    const QDate nueva = QDate::fromString(t.vencimiento_renglon.trimmed(), QStringLiteral("dd/MM/yyyy"));
    cargando_ = true;
    poner(GridCompras, fila, Lote, t.lote_renglon);
    poner(GridCompras, fila, Vence, nueva.isValid() ? nueva.toString(Qt::ISODate) : QString());
    poner(GridCompras, fila, Alerta, QString::number(t.recordatorio_renglon));
    poner(GridCompras, fila, Dolar, num(a_numero(t.dolar_referencia_renglon)));
    cargando_ = false;
}

bool FrmGenNC::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease && objeto->objectName() == QLatin1String("Label6")) {
        validar_descuento();
        return true;
    }
    if (objeto != GridCompras || (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease))
        return QDialog::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    const int fila = GridCompras->currentRow();
    const int ultima = GridCompras->rowCount() - 1;
    if (evento->type() == QEvent::KeyPress) {
        switch (tecla->key()) {
        case Qt::Key_Down:
            // past the amount of a last row with an article: a new blank row
            if (fila == ultima && GridCompras->currentColumn() == SubTotal && !celda(GridCompras, fila, Codigo).trimmed().isEmpty()) {
                std::vector<RenglonNota> v = renglones();
                v.push_back(RenglonNota{});
                mostrar_renglones(v);
                GridCompras->setCurrentCell(ultima + 1, Codigo);
                return true;
            }
            break;
        case Qt::Key_Delete:
            eliminar_renglon(fila);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter on a code: its article (in the cell's editor, DelegadoNota)
            if (GridCompras->currentColumn() == Codigo) {
                entrar_articulo(fila);
                return true;
            }
            break;
        case Qt::Key_F1:
        case Qt::Key_F5:
            return true;  // acted on when the key is released
        default:
            break;
        }
        return QDialog::eventFilter(objeto, evento);
    }
    switch (tecla->key()) {
    case Qt::Key_Up:
        // on a row without an article once the cursor has moved up, the grid's last row goes,
        // never one that holds an article
        if (ultima > 0 && fila >= 0 && fila < ultima && celda(GridCompras, fila, Codigo).trimmed().isEmpty()
            && celda(GridCompras, ultima, Codigo).trimmed().isEmpty()) {
            cargando_ = true;
            GridCompras->removeRow(ultima);
            cargando_ = false;
        }
        return QDialog::eventFilter(objeto, evento);
    case Qt::Key_F1:
        detalle_renglon(fila);
        return true;
    case Qt::Key_F5:
        mostrar_formulario_sin_recarga(QStringLiteral("FrmArt"));
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmGenNC::entrar_articulo(int fila)
{
    std::vector<RenglonNota> v = renglones();
    if (fila < 0 || fila >= int(v.size()))
        return;
    const QString texto = v[size_t(fila)].codigo.trimmed();
    if (texto.isEmpty())
        return;
    Traspaso& t = traspaso();
    try {
        QString codigo = buscar_codigo_unico(QStringLiteral("articulos"), QStringLiteral("codigo"), texto, 1, 0);
        if (codigo.isEmpty()) {
            t.busqueda_texto = texto;
            t.busqueda_codigo.clear();
            t.busqueda_tipo = 1;
            if (QWidget* f = formulario(QStringLiteral("frmbArt")))
                mostrar_formulario_modal(f);
            codigo = t.busqueda_codigo;
        }
        if (codigo.isEmpty())
            return;
        RenglonNota r = v[size_t(fila)];
        if (codigo == r.codigo && !r.descripcion.isEmpty())
            return;
        if (!llenar_renglon_articulo(codigo, credito_ ? -1 : 1, r))
            return;
        v[size_t(fila)] = r;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_renglones(v);
    calcular_totales();
    // on to the description of the filled row (a new row comes with the down arrow); the move
    // leaves the amount at today's rate until the user leaves a cell of the row
    mover_cursor(fila, Descripcion);
}

void FrmGenNC::cargar_origen()
{
    const int signo = credito_ ? -1 : 1;
    try {
        const OrigenNota o = venta_ ? llenar_grid_ventas(origen_tipo_, origen_numero_, signo, empresa().empresa_lista != 0)
                                    : llenar_grid_compras(origen_tipo_, origen_numero_, origen_proveedor_, signo);
        monto_descuento_ = o.monto_descuento;
        txtDescuento->setText(monto(o.monto_descuento));
        txtpdcto->setText(monto(o.porcentaje_descuento));
        if (o.encontrado) {
            // the source's figures until the note's totals replace them (the decree reads the base shown)
            txtSubtotal->setText(monto(o.subtotal));
            txtexcento->setText(monto(o.exento));
            txtIva->setText(monto(o.iva));
            txtTotal->setText(monto(o.total));
        }
        auto elegir = [](QComboBox* c, int id) {
            const int i = c->findData(id);
            if (id > 0 && i >= 0)
                c->setCurrentIndex(i);
        };
        cargando_ = true;
        elegir(cmbIVA, o.ret_iva);
        elegir(cmbISLR, o.ret_islr);
        elegir(cmbISLR2, o.ret_islr2);
        cargando_ = false;
        if (o.ret_iva > 0)
            txtporcIVA->setText(monto(o.porc_ret_iva));
        if (o.ret_islr > 0)
            txtporcISLR->setText(monto(o.porc_ret_islr));
        if (o.ret_islr2 > 0) {
            txtporcISLR2->setText(monto(o.porc_ret_islr2));
            txtTotalISLR2->setText(monto(o.total_islr2));
        }
        cmbModalidad->setCurrentIndex(std::clamp(o.modalidad, 0, 2));
        mostrar_renglones(o.renglones);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

std::vector<RenglonNota> FrmGenNC::renglones(bool para_registrar) const
{
    const auto numero = [&](int f, int col) {
        const bool estricto = para_registrar && (f == 0 || !celda(GridCompras, f, Codigo).trimmed().isEmpty());
        return estricto ? leer_numero_celda_grilla(GridCompras, col, f) : a_numero(celda(GridCompras, f, col));
    };
    std::vector<RenglonNota> v;
    for (int f = 0; f < GridCompras->rowCount(); ++f) {
        RenglonNota r;
        r.codigo = celda(GridCompras, f, Codigo);
        r.descripcion = celda(GridCompras, f, Descripcion);
        r.almacen = celda(GridCompras, f, Almacen);
        r.centro_costo = celda(GridCompras, f, CentroCosto);
        r.cantidad = numero(f, Cantidad);
        r.precio = numero(f, Precio);
        r.descuento = numero(f, Dcto);
        r.tipo_iva = celda(GridCompras, f, TipoIva).trimmed().toUpper();
        r.total = a_numero(celda(GridCompras, f, SubTotal));
        const QString ubic = celda(GridCompras, f, Ubicacion);
        r.ubicacion = ubic.isEmpty() ? QVariant() : QVariant(ubic.toInt());
        const QString uni = celda(GridCompras, f, Unidad);
        r.cod_uni = uni.isEmpty() ? QVariant() : QVariant(uni);
        const QString aux = celda(GridCompras, f, Auxiliar);
        r.cod_aux = aux.isEmpty() ? QVariant() : QVariant(aux);
        r.cant_alm = a_numero(celda(GridCompras, f, CantAlm));
        r.lote = celda(GridCompras, f, Lote);
        const QString vence = celda(GridCompras, f, Vence);
        r.vencimiento = vence.isEmpty() ? QVariant() : QVariant(QDate::fromString(vence, Qt::ISODate));
        r.alerta = celda(GridCompras, f, Alerta).toInt();
        r.dolar = a_numero(celda(GridCompras, f, Dolar));
        v.push_back(r);
    }
    return v;
}

void FrmGenNC::eliminar_renglones_vacios()
{
    cargando_ = true;
    for (int f = GridCompras->rowCount(); f-- > 1;)
        if (es_renglon_nota_vacio(size_t(f), celda(GridCompras, f, Codigo)))
            GridCompras->removeRow(f);
    cargando_ = false;
}

void FrmGenNC::mostrar_renglones(const std::vector<RenglonNota>& renglones)
{
    cargando_ = true;
    GridCompras->setRowCount(int(renglones.size()));
    for (int f = 0; f < int(renglones.size()); ++f) {
        const RenglonNota& r = renglones[size_t(f)];
        poner(GridCompras, f, Codigo, r.codigo);
        poner(GridCompras, f, Descripcion, r.descripcion);
        poner(GridCompras, f, Almacen, r.almacen);
        poner(GridCompras, f, CentroCosto, r.centro_costo);
        poner(GridCompras, f, Cantidad, num(r.cantidad));
        poner(GridCompras, f, Precio, num(r.precio));
        poner(GridCompras, f, Dcto, num(r.descuento));
        poner(GridCompras, f, TipoIva, r.tipo_iva);
        poner(GridCompras, f, SubTotal, num(r.total));
        poner(GridCompras, f, Ubicacion, a_texto(r.ubicacion));
        poner(GridCompras, f, Unidad, a_texto(r.cod_uni));
        poner(GridCompras, f, Auxiliar, a_texto(r.cod_aux));
        poner(GridCompras, f, CantAlm, num(r.cant_alm));
        poner(GridCompras, f, Lote, r.lote);
        poner(GridCompras, f, Vence, a_fecha(r.vencimiento).toString(Qt::ISODate));
        poner(GridCompras, f, Alerta, QString::number(r.alerta));
        poner(GridCompras, f, Dolar, num(r.dolar));
        poner_listas_renglon(f, r.codigo);
    }
    cargando_ = false;
}

void FrmGenNC::poner_listas_renglon(int fila, const QString& articulo)
{
    try {
        if (almacenes_.isEmpty()) {
            // the warehouses that own any location, of the user's branch
            Hoja h;
            h.set_columnas(1);
            h.set_filas(1);
            llenar_celda_almacenes_por_uso(1, 1, h, 0);
            almacenes_ = h.lista(1, 1).split(QLatin1Char('\t'));
            while (almacenes_.size() > 1 && almacenes_.last().isEmpty()) almacenes_.removeLast();
            if (almacenes_.isEmpty() || !almacenes_.first().isEmpty()) almacenes_.prepend(QString());
        }
        const QString codigo = articulo.trimmed();
        auto c = centros_.find(codigo);
        if (c == centros_.end()) {
            // the cost centres linked to the article's purchase account
            QString cuenta;
            if (!codigo.isEmpty()) {
                Recordset rs;
                rs.abrir(QStringLiteral("SELECT cc_compra FROM articulos WHERE codigo = ?"), {codigo});
                if (!rs.eof()) cuenta = a_texto(rs.campo(0)).trimmed();
            }
            QStringList l = cuenta.isEmpty() ? QStringList() : centros_costo_de_cuenta(cuenta);
            if (l.isEmpty() || !l.first().isEmpty()) l.prepend(QString());
            c = centros_.emplace(codigo, l).first;
        }
        GridCompras->item(fila, Almacen)->setData(kRolListaCelda, almacenes_);
        GridCompras->item(fila, CentroCosto)->setData(kRolListaCelda, c->second);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    GridCompras->item(fila, TipoIva)->setData(kRolListaCelda,
                                              QStringList{QStringLiteral("E"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
}

void FrmGenNC::escribir_totales(const TotalesNota& t)
{
    txtSubtotalI->setText(monto(t.subtotal_bruto));
    // the discount percentage as the totals read it (a text that is no number counts 0)
    double p = 0;
    leer_numero_regional(txtpdcto->text(), p);
    txtpdcto->setText(monto(p));
    txtDescuento->setText(monto(t.descuento));
    txtSubtotal->setText(monto(t.base));
    txtexcento->setText(monto(t.exento));
    txtIva->setText(monto(t.iva));
    txtTotal->setText(monto(t.total));
    txtTotalIVA->setText(monto(t.retencion_iva));
    txtTotalISLR->setText(monto(t.retencion_islr));
}

void FrmGenNC::salir_celda(int fila, int columna)
{
    if (fila < 0 || fila >= GridCompras->rowCount())
        return;
    if (columna != SubTotal) {
        // the line again from its quantity, price, discount and letter, at the plain rate of the
        // letter at the issue date (the decree's reduction is the totals' own)
        RenglonNota r = renglones()[size_t(fila)];
        try {
            r.total = total_renglon_nota(r, porcentaje_iva_vigente(r.tipo_iva, DTPFecha->date()), empresa().empresa_lista != 0);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        cargando_ = true;
        poner(GridCompras, fila, TipoIva, r.tipo_iva);
        poner(GridCompras, fila, SubTotal, num(r.total));
        cargando_ = false;
    }
    calcular_totales();
}

void FrmGenNC::mover_cursor(int fila, int columna)
{
    cargando_ = true;
    GridCompras->setCurrentCell(fila, columna);
    cargando_ = false;
}

EntradaTotalesNota FrmGenNC::entrada_totales(double tasa_forzada) const
{
    EntradaTotalesNota e;
    leer_numero_regional(txtpdcto->text(), e.porcentaje_descuento);
    e.monto_descuento = monto_descuento_;
    e.precios_exactos = empresa().empresa_lista != 0;
    e.decimales_empresa = int(empresa().empresa_decimales);
    e.modalidad = cmbModalidad->currentIndex();
    double base = 0;
    e.base_anterior_numerica = leer_numero_regional(txtSubtotal->text(), base);
    e.base_anterior = base;
    e.tasa_forzada = tasa_forzada;
    e.porc_ret_iva = a_numero(txtporcIVA->text());
    e.porc_ret_islr = a_numero(txtporcISLR->text());
    return e;
}

void FrmGenNC::calcular_totales(double tasa_forzada)
{
    TasasIva tasas(DTPFecha->date());
    try {
        escribir_totales(calcular_totales_nota(renglones(), entrada_totales(tasa_forzada), tasas));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmGenNC::recalcular_iva_reducido(double tasa_forzada)
{
    TasasIva tasas(DTPFecha->date());
    std::vector<RenglonNota> v = renglones();
    try {
        const TotalesNota t = morvel::recalcular_iva_reducido(v, entrada_totales(tasa_forzada), tasas);
        mostrar_renglones(v);
        escribir_totales(t);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

DatosNota FrmGenNC::datos_nota(double tasa_forzada) const
{
    DatosNota n;
    n.credito = credito_;
    n.origen_tipo = origen_tipo_;
    n.origen_numero = origen_numero_;
    n.origen_proveedor = origen_proveedor_;
    n.tipo_doc = cmbtipodoc->currentText();
    n.automatica = automatica_;
    n.numero_texto = txtNrofact->text();
    n.nro_control_texto = txtnrocontrol->text();
    n.fecha = DTPFecha->date();
    n.vence = fecha_vence();
    n.declaracion = DTPDeclaracion->date();
    n.fecha_iva = DTPFechaIVA->date();
    n.fecha_islr = DTPFechaISLR->date();
    n.fecha_islr2 = DTPFechaISLR2->date();
    n.modalidad = cmbModalidad->currentIndex();
    n.tasa_forzada = tasa_forzada;
    n.ret_iva = dato_combo(cmbIVA);
    n.ret_islr = dato_combo(cmbISLR);
    n.ret_islr2 = dato_combo(cmbISLR2);
    n.porc_ret_iva = a_numero(txtporcIVA->text());
    n.porc_ret_islr = a_numero(txtporcISLR->text());
    n.porc_ret_islr2 = a_numero(txtporcISLR2->text());
    n.islr_elegido = dato_combo(cmbISLR) > 0;
    n.porcentaje_descuento = a_numero(txtpdcto->text());
    n.totales.subtotal_bruto = a_numero(txtSubtotalI->text());
    n.totales.descuento = a_numero(txtDescuento->text());
    n.totales.base = a_numero(txtSubtotal->text());
    n.totales.exento = a_numero(txtexcento->text());
    n.totales.iva = a_numero(txtIva->text());
    n.totales.total = a_numero(txtTotal->text());
    n.renglones = renglones();
    n.porcentaje_iva_general = porcentaje_iva_vigente(QStringLiteral("A"), n.fecha);
    return n;
}

void FrmGenNC::registrar(double tasa_forzada)
{
    const QString tipo = cmbtipodoc->currentText();
    if (tipo.trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una serie"));
        return;
    }
    if (!cmbModalidad->isHidden()) {
        if (cmbModalidad->currentIndex() == 0) {
            mostrar_advertencia(QStringLiteral("Debe seleccionar una modalidad por el ") + lblMod->text());
            return;
        }
        if (a_numero(txtSubtotal->text()) != 0)
            recalcular_iva_reducido(tasa_forzada);
    }
    try {
        if (credito_ && !es_tipo_doc_nota_credito(tipo)) {
            mostrar_advertencia(QStringLiteral("El Documento Seleccionado no es Nota de Crédito"));
            return;
        }
        if (!credito_ && !es_tipo_doc_nota_debito(tipo)) {
            mostrar_advertencia(QStringLiteral("El Documento Seleccionado no es Nota de Débito"));
            return;
        }
        if (!automatica_) {
            if (txtNrofact->text().trimmed().isEmpty()) {
                mostrar_advertencia(QStringLiteral("Debe especificar un nro. de documento"));
                return;
            }
            if (txtnrocontrol->text().trimmed().isEmpty()) {
                mostrar_advertencia(QStringLiteral("Debe especificar un nro. de control"));
                return;
            }
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (!fecha_vence().isValid()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una fecha de vencimiento"));
        return;
    }
    const bool fechas = venta_ ? validar_fechas_documento(DTPFecha->date(), fecha_vence(), tipo, origen_tipo_)
                               : validar_fechas_documento(DTPDeclaracion->date());
    if (!fechas)
        return;
    if (!preguntar(QStringLiteral("¿Confirma Registrar el Documento ") + tipo + QLatin1Char(' ') + txtNrofact->text() + QLatin1Char('\r') +
                   QStringLiteral(" de fecha ") + DTPFecha->date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('?')))
        return;
    // The empty rows leave the grid first; the lines left are then read as their cells hold them.
    eliminar_renglones_vacios();
    std::vector<RenglonNota> v;
    try {
        v = renglones(true);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_renglones(v);
    const DatosNota n = datos_nota(tasa_forzada);
    const ResultadoNota r = venta_ ? registrar_nota_venta(n) : registrar_nota_compra(n);
    if (!r.registrada) {
        mostrar_advertencia(r.mensaje.startsWith(QLatin1String("Ya ")) || r.mensaje.startsWith(QLatin1String("No se")) ||
                                    r.mensaje.startsWith(QLatin1String("Debe"))
                                ? r.mensaje
                                : QString(),
                            r.mensaje);
        return;
    }
    if (automatica_) {
        txtNrofact->setText(r.numero);
        txtnrocontrol->setText(QString::number(r.numcontrol));
    }
    despues_de_registrar(r);
}

void FrmGenNC::despues_de_registrar(const ResultadoNota& r)
{
    Traspaso& t = traspaso();
    const QString tercero = venta_ ? r.clave_cliente : origen_proveedor_;
    // Each step after the note: false when it failed (shown, the note staying registered).
    auto ofrecer_inventario = [&] {
        if (!copia_ || !leer_opcion_empresa(QStringLiteral("val_inv")))
            return true;
        if (!preguntar(QStringLiteral("¿Desea descargar los movimientos al almacén?")))
            return true;
        if (!tipo_doc_mueve_inventario(r.tipo_doc)) {
            mostrar_advertencia(QStringLiteral("La serie seleccionada no mueve inventario no se puede inventariar"));
            return true;
        }
        if (hay_articulos_sin_almacen(r.tipo_doc, r.numero, venta_ ? QString() : origen_proveedor_)) {
            mostrar_advertencia(QStringLiteral("Existen artículos sin almacenes no se puede procesar en inventario"));
            return true;
        }
        try {
            registrar_inventario_documento(r.tipo_doc, r.numero, tercero, venta_, DTPFecha->date(), false, false);
            return true;
        } catch (const ErrorBD& e) {
            avisar_paso_fallido_nota(r, QStringLiteral("los movimientos al almacén"), e.mensaje());
            return false;
        }
    };
    bool completo = true;
    if (venta_) {
        t.documento_tipo = r.tipo_doc;
        t.documento_numero = r.numero;
        // This note's own fiscal outcome, never one left by an earlier print.
        t.fiscal_estado = 0;
        if (empresa().empresa_impresora_fiscal > 0) {
            t.fiscal_accion = 1;
            mostrar_formulario_por_nombre(QStringLiteral("FrmImpFiscal"));
        }
        if (t.fiscal_estado != -1) {
            completo = ofrecer_inventario();
            t.documento_proveedor = r.clave_cliente;
            if (credito_ && !anticipo_tras_nota(r, origen_tipo_, origen_numero_))
                completo = false;
            t.documento_tipo = r.tipo_doc;
            t.documento_numero = r.numero;
        }
        if (QWidget* f = formulario_si_cargado(formulario_documento_venta()))
            limpiar_formulario(f);
        if (completo)
            mostrar_informacion(QStringLiteral("Proceso Completado"));
    } else {
        completo = ofrecer_inventario();
        if (completo)
            mostrar_informacion(QStringLiteral("Proceso Completado"));
        if (QWidget* f = formulario_si_cargado(QStringLiteral("FrmCompras")))
            limpiar_formulario(f);
    }
    accept();
}

}  // namespace morvel
