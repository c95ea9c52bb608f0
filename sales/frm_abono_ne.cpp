#include "sales/frm_abono_ne.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/bancos.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace morvel {

namespace {

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Reads an amount typed in the regional form or with a decimal point; false when it is none.
bool leer_monto(const QLineEdit* caja, double& valor) { return leer_numero_regional(caja->text().trimmed(), valor); }

QLineEdit* caja(QWidget* padre, const char* nombre, bool solo_lectura = false) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setReadOnly(solo_lectura);
    return c;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

enum ColumnaLista { cId, cFp, cNumero, cBanco, cFecha, cMonto, cConcepto, cDolar, cEditable };

}  // namespace

AbonoAsignado& abono_asignado() {
    static AbonoAsignado a;
    return a;
}

// ---------------------------------------------------------------- FrmAbonoNE

FrmAbonoNE::FrmAbonoNE(QWidget* padre) : QDialog(padre), reporte_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmAbonoNE"));
    setWindowTitle(QStringLiteral("Abono Especial NE"));
    txtId = caja(this, "txtId");
    txtId->hide();
    cmbFp = new QComboBox(this);
    cmbFp->setObjectName(QStringLiteral("cmbFp"));
    cmbFp->addItems({QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("TR"), QStringLiteral("TC"),
                     QStringLiteral("TD")});
    txtNumero = caja(this, "txtNumero");
    cmbBanco = new QComboBox(this);
    cmbBanco->setObjectName(QStringLiteral("cmbBanco"));
    cmbIDB = new QComboBox(this);
    cmbIDB->setObjectName(QStringLiteral("cmbIDB"));
    cmbIDB->hide();
    cmdBanco = boton(this, "cmdBanco", QStringLiteral("..."));
    DtpFecha = new CajaFecha(this);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    txtMonto = caja(this, "txtMonto");
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    txtconcepto = caja(this, "txtconcepto");
    lblDolar = new QLabel(QStringLiteral("Dolar del día:"), this);
    lblDolar->setObjectName(QStringLiteral("lblDolar"));
    txtDolar = caja(this, "txtDolar");
    txtDolar->setToolTip(QStringLiteral("Colocar el monto del dólar solo si el pago es en BS. S"));
    cmdDolar = boton(this, "cmdDolar", QStringLiteral(">>"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("FP"), QStringLiteral("Número"), QStringLiteral("Banco"),
                            QStringLiteral("Fecha"), QStringLiteral("Monto"), QStringLiteral("Concepto"), QStringLiteral("Dolar"),
                            QStringLiteral("Editable")});
    for (int c : {int(cBanco), int(cDolar), int(cEditable)}) Lista->setColumnHidden(c, true);
    {
        // widths in twips, as the statement is laid out
        const int twips[] = {800, 500, 1100, 0, 1440, 1440, 2540};
        for (int c = 0; c < 7; ++c)
            if (twips[c] > 0) Lista->setColumnWidth(c, qRound(twips[c] * Lista->logicalDpiX() / 1440.0));
        Lista->headerItem()->setTextAlignment(cMonto, Qt::AlignRight | Qt::AlignVCenter);
    }
    txtTotal = caja(this, "txtTotal", true);
    txtAbono = caja(this, "txtAbono", true);
    txtFacturado = caja(this, "txtFacturado", true);
    txtSaldo = caja(this, "txtSaldo", true);
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("+"));
    cmdEliminar = boton(this, "cmdEliminar", QStringLiteral("-"));
    cmdNCInv = boton(this, "cmdNCInv", QStringLiteral("NC Dev."));
    cmdNCDcto = boton(this, "cmdNCDcto", QStringLiteral("NC Dscto"));
    cmdAsignar = boton(this, "cmdAsignar", QStringLiteral("Asignar Pagos"));
    cmdImprimir = boton(this, "cmdImprimir", QStringLiteral("Imprimir"));
    reporte_->set_encabezados_visibles(false);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    fpReporte->hide();

    auto* g = new QGridLayout;
    int f = 0;
    auto fila = [&](const QString& etiqueta, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(new QLabel(etiqueta, this), f, 0);
        g->addWidget(w, f, 1);
        if (extra) g->addWidget(extra, f, 2);
        ++f;
    };
    fila(QStringLiteral("Forma de Pago:"), cmbFp);
    fila(QStringLiteral("Nro.:"), txtNumero);
    fila(QStringLiteral("Banco:"), cmbBanco, cmdBanco);
    fila(QStringLiteral("Fecha:"), DtpFecha);
    fila(QStringLiteral("Monto:"), txtMonto, cmdDolar);
    fila(QStringLiteral("Concepto:"), txtconcepto);
    g->addWidget(lblDolar, f, 0);
    g->addWidget(txtDolar, f++, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEliminar, cmdNCInv, cmdNCDcto, cmdAsignar, cmdImprimir}) botones->addWidget(b);
    auto* totales = new QHBoxLayout;
    const std::pair<QString, QLineEdit*> cajas[] = {{QStringLiteral("Total Doc:"), txtTotal},
                                                    {QStringLiteral("Abonado:"), txtAbono},
                                                    {QStringLiteral("Facturado"), txtFacturado},
                                                    {QStringLiteral("Saldo:"), txtSaldo}};
    for (const auto& [etiqueta, c] : cajas) {
        totales->addWidget(new QLabel(etiqueta, this));
        totales->addWidget(c);
    }
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(g);
    arriba->addWidget(Lista, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba, 1);
    l->addLayout(botones);
    l->addLayout(totales);
    l->addWidget(fpReporte);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmAbonoNE::grabar_abono);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmAbonoNE::borrar_abono);
    connect(cmdAsignar, &QPushButton::clicked, this, &FrmAbonoNE::asignar);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmAbonoNE::imprimir);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { editar(i); });
    emparejar_listas(cmbBanco, cmbIDB);
    connect(cmdDolar, &QPushButton::clicked, this, [this] {
        const bool ver = !txtDolar->isVisible();
        lblDolar->setVisible(ver);
        txtDolar->setVisible(ver);
    });
    connect(cmdBanco, &QPushButton::clicked, this, [this] {
        try {
            const QString antes = cmbBanco->currentText();
            mostrar_formulario_por_nombre(QStringLiteral("FrmBancos"));
            cargar_bancos();
            if (!antes.isEmpty()) cmbBanco->setCurrentIndex(cmbBanco->findText(antes));
        } catch (const std::exception& e) {
            mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        }
    });
    auto nota = [this](bool devolucion) {
        traspaso().nota_credito_modo = devolucion;
        traspaso().nota_credito_devolucion = true;
        mostrar_formulario_por_nombre(devolucion ? QStringLiteral("FrmGenNC") : QStringLiteral("FrmGNCD"));
    };
    connect(cmdNCInv, &QPushButton::clicked, this, [nota] { nota(true); });
    connect(cmdNCDcto, &QPushButton::clicked, this, [nota] { nota(false); });

    aplicar_estilo_formulario(this);
    try {
        cargar_bancos();
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    DtpFecha->setDate(hoy());
    cargar_estado_cuenta();
}

FrmAbonoNE::~FrmAbonoNE() {
    if (hoja_impresion() == reporte_.get()) hoja_impresion() = nullptr;
}

void FrmAbonoNE::cargar_bancos() { cargar_combos_bancos(cmbBanco, cmbIDB, 0, false); }

QString FrmAbonoNE::tipo_doc() const { return traspaso().documento_tipo; }
qlonglong FrmAbonoNE::numero() const { return traspaso().documento_numero.trimmed().toLongLong(); }

double FrmAbonoNE::totalFacturado() {
    try {
        return facturado_abono_especial(conexion(), tipo_doc(), numero());
    } catch (const std::exception&) {
        return 0;
    }
}

void FrmAbonoNE::agregar_fila_estado(const QString& fp, const QString& num, const QString& fecha, const QString& concepto,
                                     double monto) {
    Hoja& h = *reporte_;
    agregar_fila_hoja(h);
    const int f = h.filas();
    h.escribir_texto(1, f, fp);
    h.escribir_texto(2, f, num);
    h.escribir_texto(3, f, fecha);
    h.escribir_texto(4, f, concepto);
    escribir_celda_numero(h, 7, f, monto, false, 10, false, false);
}

void FrmAbonoNE::cargar_estado_cuenta() {
    cmdAsignar->hide();
    Lista->clear();
    Lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Nuevo")}));
    Hoja& h = *reporte_;
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 6, 7);
    preparar_encabezado_reporte(h, QStringLiteral("Estado de cuenta documento # ") + traspaso().documento_numero, 1, false, 1, 1, 2,
                                3, false, 2);
    const QString mascara = empresa().formato_numero;
    try {
        double abonado = 0;
        for (const FilaEstadoCuenta& r : estado_cuenta_documento(conexion(), tipo_doc(), numero())) {
            const AbonoEspecial& a = r.abono;
            auto* i = new QTreeWidgetItem;
            i->setText(cId, QString::number(a.id));
            i->setText(cFp, a.fp);
            i->setText(cNumero, a.numero);
            i->setText(cBanco, a_texto(a.id_banco));
            i->setText(cFecha, dmy(a.fecha));
            i->setText(cMonto, numero_editable(a.monto));
            i->setTextAlignment(cMonto, Qt::AlignRight | Qt::AlignVCenter);
            i->setText(cConcepto, a.concepto);
            i->setText(cDolar, numero_editable(a.preferencial));
            i->setText(cEditable, r.editable ? QStringLiteral("SI") : QStringLiteral("NO"));
            Lista->addTopLevelItem(i);
            agregar_fila_estado(a.fp, a.numero, dmy(a.fecha), a.concepto, std::abs(a.monto));
            abonado += std::abs(a.monto);
        }
        const double total = traspaso().documento_total;
        const double facturado = totalFacturado();
        txtTotal->setText(formatear_numero(total, mascara));
        txtAbono->setText(formatear_numero(abonado, mascara));
        txtFacturado->setText(formatear_numero(facturado, mascara));
        txtSaldo->setText(formatear_numero(total - abonado - std::abs(facturado), mascara));
        agregar_fila_hoja(h);
        const std::pair<QString, double> pie[] = {{QStringLiteral("Total Doc"), total},
                                                  {QStringLiteral("Abonado"), abonado},
                                                  {QStringLiteral("Facturado"), facturado},
                                                  {QStringLiteral("Pendiente"), total - abonado - facturado}};
        for (const auto& [etiqueta, monto] : pie) {
            agregar_fila_hoja(h);
            escribir_celda_texto(h, 6, h.filas(), etiqueta, true, 10, false, false, false, false);
            escribir_celda_numero(h, 7, h.filas(), monto, false, 10, false, false);
        }
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    fpReporte->aplicar_estructura();
    limpiar_editor_abono();
}

void FrmAbonoNE::limpiar_editor_abono() {
    txtId->setText(QStringLiteral("0"));
    cmbFp->setCurrentIndex(-1);
    txtNumero->clear();
    cmbBanco->setCurrentIndex(-1);
    cmbIDB->setCurrentIndex(-1);
    txtMonto->setText(QStringLiteral("0"));
    DtpFecha->setDate(hoy());
    txtconcepto->clear();
    txtDolar->setText(QStringLiteral("0"));
    cmbFp->setFocus();
}

void FrmAbonoNE::grabar_abono() {
    AbonoEspecial a;
    a.id = txtId->text().toInt();
    a.fp = cmbFp->currentText();
    a.numero = txtNumero->text();
    if (!cmbBanco->currentText().isEmpty()) a.id_banco = cmbIDB->currentText();
    a.fecha = DtpFecha->date();
    double monto = 0;
    a.monto = leer_monto(txtMonto, monto) ? monto : std::numeric_limits<double>::quiet_NaN();
    a.concepto = txtconcepto->text();
    a.tipo_doc = tipo_doc();
    a.num_doc = numero();
    const QString error = validar_abono_especial(a);
    if (!error.isEmpty()) {
        mostrar_advertencia(error);
        return;
    }
    // a rate that is no number is saved as 0, and the box says so
    double dolar = 0;
    if (!leer_monto(txtDolar, dolar)) {
        txtDolar->setText(QStringLiteral("0"));
        dolar = 0;
    }
    a.preferencial = dolar;
    try {
        guardar_abono_especial(conexion(), a);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    cargar_estado_cuenta();
}

void FrmAbonoNE::borrar_abono() {
    const int id = txtId->text().toInt();
    if (id <= 0) return;
    try {
        eliminar_abono_especial(conexion(), id);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    cargar_estado_cuenta();
}

void FrmAbonoNE::editar(QTreeWidgetItem* i) {
    if (!i) return;
    if (Lista->indexOfTopLevelItem(i) == 0) {
        limpiar_editor_abono();
        return;
    }
    if (i->text(cEditable) != QLatin1String("SI")) return;
    txtId->setText(i->text(cId));
    cmbFp->setCurrentIndex(cmbFp->findText(i->text(cFp)));
    txtNumero->setText(i->text(cNumero));
    const int banco = cmbIDB->findText(i->text(cBanco));
    cmbIDB->setCurrentIndex(banco);
    cmbBanco->setCurrentIndex(banco);
    DtpFecha->setDate(QDate::fromString(i->text(cFecha), QStringLiteral("dd/MM/yyyy")));
    txtMonto->setText(i->text(cMonto));
    txtconcepto->setText(i->text(cConcepto));
    txtDolar->setText(i->text(cDolar));
    cmdAsignar->show();
}

void FrmAbonoNE::asignar() {
    try {
        // The payment in the editor, saved or not, with the amount the editor shows.
        const int id = a_entero(txtId->text());
        traspaso().cantidad_marcados = id;
        abono_asignado() = {id, a_numero(txtMonto->text())};
        FrmAbonoXArt f(this);
        mostrar_formulario_modal(&f);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmAbonoNE::imprimir() {
    preparar_impresion_hoja(*reporte_);
    mostrar_vista_previa_hoja(*reporte_, this);
}

// ---------------------------------------------------------------- FrmAbonoXArt

FrmAbonoXArt::FrmAbonoXArt(QWidget* padre) : QDialog(padre), pagos_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmAbonoXArt"));
    setWindowTitle(QStringLiteral("Distribuir Pago Abono"));
    txtMonto = caja(this, "txtMonto", true);
    cmdGuardar = boton(this, "cmdGuardar", QStringLiteral("Guardar"));
    pagos_->set_columnas(4);
    pagos_->set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Monto"),
                                  QStringLiteral("Abonar")});
    const double anchos[] = {14.16, 45.7, 14.8, 14.8};
    for (int c = 1; c <= 4; ++c) pagos_->set_ancho_columna(c, anchos[c - 1]);
    fpPagos = new VistaHoja(*pagos_, this);
    fpPagos->setObjectName(QStringLiteral("fpPagos"));
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Monto Pago"), this));
    arriba->addWidget(txtMonto);
    arriba->addStretch(1);
    arriba->addWidget(cmdGuardar);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(fpPagos, 1);
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmAbonoXArt::guardar);
    aplicar_estilo_formulario(this);
    // A failing load goes up to the opener, which reports it: the window does not open, so no
    // "Guardar" on an empty grid can replace the payment's stored spread with nothing.
    cargarArticulos();
}

FrmAbonoXArt::~FrmAbonoXArt() = default;

void FrmAbonoXArt::cargarArticulos() {
    Hoja& h = *pagos_;
    h.set_filas(0);
    const AbonoAsignado& a = abono_asignado();
    txtMonto->setText(numero_editable(a.monto));
    const Traspaso& t = traspaso();
    filas_ = reparto_abono(conexion(), a.id, t.documento_tipo, t.documento_numero.trimmed().toLongLong());
    for (const RepartoArticulo& r : filas_) {
        agregar_fila_hoja(h);
        const int f = h.filas();
        escribir_celda_texto(h, 1, f, r.codart, false, 10, true, false, false, false);
        escribir_celda_texto(h, 2, f, r.desc_art, false, 10, true, false, false, false);
        escribir_celda_numero(h, 3, f, r.monto_lineas, false, 10, true, false);
        escribir_celda_numero(h, 4, f, r.abonar, false, 10, false, false);
    }
    fpPagos->aplicar_estructura();
}

bool FrmAbonoXArt::validarMonto() const {
    double suma = 0;
    for (int f = 1; f <= pagos_->filas(); ++f) suma += pagos_->numero(4, f);
    return std::round(suma * 100) <= std::round(abono_asignado().monto * 100);
}

void FrmAbonoXArt::guardar() {
    if (!validarMonto()) {
        mostrar_advertencia(QStringLiteral("El total asignado no es igual al monto del pago"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar la información?"))) return;
    std::vector<RepartoArticulo> filas = filas_;
    for (size_t i = 0; i < filas.size(); ++i) filas[i].abonar = pagos_->numero(4, int(i) + 1);
    try {
        if (!guardar_reparto_abono(conexion(), abono_asignado().id, abono_asignado().monto, filas)) {
            mostrar_advertencia(QStringLiteral("El total asignado no es igual al monto del pago"));
            return;
        }
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

}  // namespace morvel
