#include "sales/frm_cxc_ne.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/bancos.h"
#include "core/numeros.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "masters/busqueda_catalogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QDate kSinFecha(1900, 1, 1);  // a picker at this date holds no date

QDateEdit* selector(QWidget* padre, const char* nombre, bool opcional = false) {
    auto* d = new CajaFecha(padre);
    d->setObjectName(QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    if (opcional) preparar_fecha_opcional(d, kSinFecha);
    d->setDate(hoy());
    return d;
}

std::optional<QDate> fecha_de(const QDateEdit* d) {
    if (d->date() == kSinFecha) return std::nullopt;
    return d->date();
}

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QPushButton* boton(QWidget* padre, const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}

QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The widths of a list's first columns, in points of the screen (0 leaves a column as it is).
void anchos_en_puntos(QTreeWidget* lista, std::initializer_list<double> puntos) {
    int c = 0;
    for (double p : puntos) {
        if (p > 0) lista->setColumnWidth(c, qRound(p * lista->logicalDpiX() / 72.0));
        ++c;
    }
}

}  // namespace

// ---------------------------------------------------------------- FrmCxcNe

FrmCxcNe::FrmCxcNe(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCxcNe"));
    setWindowTitle(QStringLiteral("CXC"));
    txtTipo = caja(this, "txtTipo");
    txtTipo->setReadOnly(true);
    txtTipo->setMaximumWidth(30);
    txtCodigo = caja(this, "txtCodigo");
    // leaving the box for another control of the form, not for another window
    al_salir(txtCodigo, [this] { cargar_cliente(); });
    txtCodigo->installEventFilter(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    dtpDesde = selector(this, "dtpDesde", true);
    dtpDesde->setDate(kSinFecha);
    DtpHasta = selector(this, "DtpHasta");
    chkTodos = new QCheckBox(QStringLiteral("Ver Todos"), this);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    cmdVer = boton(this, "cmdVer", QStringLiteral("Ver"));
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Doc"), QStringLiteral("Número"), QStringLiteral("Emisión"),
                            QStringLiteral("Monto a Cobrar"), QStringLiteral("Saldo"), QStringLiteral("Status"),
                            QStringLiteral("Comentarios")});
    Lista2 = new QTreeWidget(this);
    Lista2->setObjectName(QStringLiteral("Lista2"));
    Lista2->setRootIsDecorated(false);
    Lista2->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("FP"), QStringLiteral("Nro Dep/Ch"), QStringLiteral("Banco/Caja"),
                             QStringLiteral("Monto"), QStringLiteral("id_mov"), QStringLiteral("concepto"), QStringLiteral("serie"),
                             QStringLiteral("numero")});
    for (int c : {3, 5, 6, 7, 8}) Lista2->setColumnHidden(c, true);
    anchos_en_puntos(Lista, {40, 62, 55, 72, 72, 72, 125});
    anchos_en_puntos(Lista2, {60, 30, 55, 0, 57.5});
    Lista->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    Lista->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    Lista2->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    Lista2->headerItem()->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    cmbFp = new QComboBox(this);
    cmbFp->setObjectName(QStringLiteral("cmbFp"));
    cmbFp->addItems({QStringLiteral("EF"), QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("TR"), QStringLiteral("TC"),
                     QStringLiteral("TD")});
    txtNroDepCh = caja(this, "txtNroDepCh");
    cmbBanco = new QComboBox(this);
    cmbBanco->setObjectName(QStringLiteral("cmbBanco"));
    cmbIDB = new QComboBox(this);
    cmbIDB->setObjectName(QStringLiteral("cmbIDB"));
    cmbIDB->hide();
    DtpFecha = selector(this, "DtpFecha");
    txtMonto = caja(this, "txtMonto");
    limitar_digitos(txtMonto, QStringLiteral("Monto"));
    txtconcepto = caja(this, "txtconcepto");
    txtId = caja(this, "txtId");
    txtId->hide();
    cmdAdd = boton(this, "cmdAdd", QStringLiteral("Guardar"));
    cmdEliminar = boton(this, "cmdEliminar", QStringLiteral("Eliminar"));

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(txtTipo);
    arriba->addWidget(txtCodigo);
    arriba->addWidget(Label1, 1);
    arriba->addWidget(new QLabel(QStringLiteral("Desde"), this));
    arriba->addWidget(dtpDesde);
    arriba->addWidget(new QLabel(QStringLiteral("Hasta"), this));
    arriba->addWidget(DtpHasta);
    arriba->addWidget(chkTodos);
    arriba->addWidget(cmdVer);
    auto* g = new QGridLayout;
    int f = 0;
    const std::pair<QString, QWidget*> campos[] = {{QStringLiteral("Forma de Pago:"), cmbFp}, {QStringLiteral("Nro.:"), txtNroDepCh},
                                                   {QStringLiteral("Banco:"), cmbBanco},      {QStringLiteral("Fecha:"), DtpFecha},
                                                   {QStringLiteral("Monto:"), txtMonto},      {QStringLiteral("Concepto:"), txtconcepto}};
    for (const auto& [etiqueta, w] : campos) {
        g->addWidget(new QLabel(etiqueta, this), f, 0);
        g->addWidget(w, f++, 1);
    }
    g->addWidget(cmdAdd, f, 0);
    g->addWidget(cmdEliminar, f, 1);
    auto* abajo = new QHBoxLayout;
    abajo->addLayout(g);
    abajo->addWidget(Lista2, 1);
    auto* l = new QVBoxLayout(this);
    l->addLayout(arriba);
    l->addWidget(Lista, 1);
    l->addLayout(abajo);

    connect(cmdVer, &QPushButton::clicked, this, &FrmCxcNe::listar_documentos_cliente);
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { elegir_documento(i); });
    Lista->viewport()->installEventFilter(this);
    connect(Lista2, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) { corregir_abono(i); });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmCxcNe::guardar_abono);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmCxcNe::eliminar_abono);
    emparejar_listas(cmbBanco, cmbIDB);

    aplicar_estilo_formulario(this);
    try {
        cargar_combos_bancos(cmbBanco, cmbIDB, 0, false);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    limpiar_abono();
}

void FrmCxcNe::cargar_cliente() {
    const QString codigo = txtCodigo->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT tipo, razonsocial FROM clientes WHERE codigo = ?"), {codigo});
        if (!rs.eof()) {
            txtTipo->setText(rs.texto(QStringLiteral("tipo")));
            Label1->setText(rs.texto(QStringLiteral("razonsocial")).trimmed());
        } else {
            txtTipo->clear();
            Label1->clear();
        }
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
    Lista->clear();
    docs_.clear();
}

bool FrmCxcNe::eventFilter(QObject* o, QEvent* e) {
    if (o == Lista->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // a click off the rows is the list's click too (a click on a row is itemClicked's, after
        // its check box took the click)
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && !Lista->itemAt(m->position().toPoint()))
            QTimer::singleShot(0, this, [this] { elegir_documento(nullptr); });
        return false;
    }
    if (o == txtCodigo && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        auto* k = static_cast<QKeyEvent*>(e);
        Traspaso& t = traspaso();
        try {
            if (e->type() == QEvent::KeyPress && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                t.busqueda_texto = txtCodigo->text();
                QString codigo = buscar_codigo_unico(QStringLiteral("clientes"), QStringLiteral("codigo"), txtCodigo->text(), 0, 0);
                if (codigo.isEmpty()) codigo = buscar_en_catalogo(2, txtCodigo->text());
                if (!codigo.isEmpty()) {
                    txtCodigo->setText(codigo);
                    cargar_cliente();
                    cmdVer->setFocus();
                }
                return true;
            }
            if (e->type() == QEvent::KeyRelease && k->key() == Qt::Key_F4) {
                t.busqueda_codigo.clear();
                txtCodigo->setText(buscar_en_catalogo(2, txtCodigo->text()));
                cargar_cliente();
                cmdVer->setFocus();
                return true;
            }
        } catch (const std::exception& ex) {
            mostrar_advertencia(QString(), QString::fromUtf8(ex.what()));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmCxcNe::limpiar_abono() {
    traspaso().documento_tipo.clear();
    traspaso().documento_numero = QStringLiteral("0");
    txtId->setText(QStringLiteral("0"));
    cmbFp->setCurrentIndex(-1);
    txtNroDepCh->clear();
    DtpFecha->setDate(hoy());
    txtMonto->setText(QStringLiteral("0"));
    txtconcepto->clear();
    cmbBanco->setCurrentIndex(-1);
    cmbIDB->setCurrentIndex(-1);
}

void FrmCxcNe::listar_documentos_cliente() {
    limpiar_abono();
    if (txtCodigo->text().trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Especifique a un cliente para continuar"));
        return;
    }
    Lista->clear();
    docs_.clear();
    try {
        docs_ = documentos_cuenta_ne(conexion(), txtTipo->text(), txtCodigo->text().trimmed(), fecha_de(dtpDesde), fecha_de(DtpHasta),
                                     chkTodos->isChecked());
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    for (const DocumentoCuentaNe& d : docs_) {
        auto* i = new QTreeWidgetItem(QStringList{d.tipo_doc, QString::number(d.numero), dmy(d.emision), numero_editable(d.total),
                                                  numero_editable(d.saldo()), d.status, d.comentarios});
        i->setCheckState(0, Qt::Unchecked);
        i->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        i->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
        Lista->addTopLevelItem(i);
    }
}

void FrmCxcNe::elegir_documento(QTreeWidgetItem* item) {
    if (Lista->topLevelItemCount() == 0) {
        mostrar_advertencia(QStringLiteral("No hay documentos seleccionados"));
        return;
    }
    if (!item) item = Lista->currentItem();
    if (!item) {
        ui().mensaje(TipoMensaje::Critico, sesion().titulo_advertencia, QStringLiteral("No hay datos disponibles"));
        return;
    }
    double suma = 0;
    for (int i = 0; i < Lista->topLevelItemCount(); ++i)
        if (Lista->topLevelItem(i)->checkState(0) == Qt::Checked) suma += docs_[size_t(i)].saldo();
    limpiar_abono();
    ver_abonos(item->text(0), item->text(1));
    txtMonto->setText(formatear_numero(suma, empresa().formato_numero));
}

void FrmCxcNe::ver_abonos(const QString& serie, const QString& nro_factura) {
    Lista2->clear();
    try {
        for (const AbonoEspecial& a : abonos_documento(conexion(), serie, nro_factura.toLongLong())) {
            auto* i = new QTreeWidgetItem(QStringList{dmy(a.fecha), a.fp, a.numero, a_texto(a.id_banco), numero_editable(a.monto),
                                                      QString::number(a.id), a.concepto, a.tipo_doc, QString::number(a.num_doc)});
            i->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
            Lista2->addTopLevelItem(i);
        }
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

void FrmCxcNe::corregir_abono(QTreeWidgetItem* i) {
    if (!i) return;
    Traspaso& t = traspaso();
    t.documento_tipo = i->text(7);
    t.documento_numero = i->text(8);
    for (int k = 0; k < Lista->topLevelItemCount(); ++k) {
        QTreeWidgetItem* d = Lista->topLevelItem(k);
        d->setCheckState(0, d->text(0) == t.documento_tipo && d->text(1) == t.documento_numero ? Qt::Checked : Qt::Unchecked);
    }
    txtId->setText(i->text(5));
    DtpFecha->setDate(QDate::fromString(i->text(0), QStringLiteral("dd/MM/yyyy")));
    cmbFp->setCurrentIndex(cmbFp->findText(i->text(1)));
    txtNroDepCh->setText(i->text(2));
    const int banco = cmbIDB->findText(i->text(3));
    cmbIDB->setCurrentIndex(banco);
    cmbBanco->setCurrentIndex(banco);
    txtMonto->setText(i->text(4));
    txtconcepto->setText(i->text(6));
}

void FrmCxcNe::guardar_abono() {
    AbonoEspecial a;
    a.fp = cmbFp->currentText();
    a.numero = txtNroDepCh->text();
    if (!cmbBanco->currentText().isEmpty()) a.id_banco = cmbIDB->currentText();
    a.fecha = DtpFecha->date();
    double monto = 0;
    const bool numerico = leer_numero_regional(txtMonto->text().trimmed(), monto);
    a.monto = numerico ? monto : 0;
    a.concepto = txtconcepto->text();
    const int id = txtId->text().toInt();
    if (a.fp.isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar una forma de pago"));
    if (a.numero.isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar una número de documento"));
    if (cmbBanco->currentText().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe especificar un banco"));
    if (!numerico) return mostrar_advertencia(QStringLiteral("Debe especificar un monto a abonar"));
    try {
        if (id != 0) {
            const QString error = validar_abono_especial(a);
            if (!error.isEmpty()) return mostrar_advertencia(error);
            a.id = id;
            a.tipo_doc = traspaso().documento_tipo;
            a.num_doc = traspaso().documento_numero.toLongLong();
            // The correction keeps the rate the payment was saved with.
            if (const auto antes = leer_abono_especial(conexion(), id)) a.preferencial = antes->preferencial;
            guardar_abono_especial(conexion(), a, SaldoAbono::SoloAbonos);
        } else {
            std::vector<DocumentoCuentaNe> marcados;
            for (int i = 0; i < Lista->topLevelItemCount(); ++i)
                if (Lista->topLevelItem(i)->checkState(0) == Qt::Checked) marcados.push_back(docs_[size_t(i)]);
            repartir_abono_documentos(conexion(), a, marcados);
        }
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    listar_documentos_cliente();
}

void FrmCxcNe::eliminar_abono() {
    const int id = txtId->text().toInt();
    if (id <= 0) return;
    try {
        eliminar_abono_especial(conexion(), id);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    listar_documentos_cliente();
}

// ---------------------------------------------------------------- FrmDocAplica

FrmDocAplica::FrmDocAplica(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmDocAplica"));
    setWindowTitle(QStringLiteral("Documentos Aplicados"));
    Listado = new QTreeWidget(this);
    Listado->setObjectName(QStringLiteral("Listado"));
    Listado->setRootIsDecorated(false);
    Listado->setHeaderLabels({QStringLiteral("Tipo"), QStringLiteral("Número"), QStringLiteral("Fecha"), QStringLiteral("Total")});
    anchos_en_puntos(Listado, {72, 72, 72, 100});
    Listado->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    Listado->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    cmdAvanzado = boton(this, "cmdAvanzado", QStringLiteral("Procesar"));
    cmdAvanzado->setToolTip(QStringLiteral("El documento seleccionado se desvincula de las notas de entrega por consignación"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Listado, 1);
    l->addWidget(cmdAvanzado);
    connect(cmdAvanzado, &QPushButton::clicked, this, &FrmDocAplica::procesar);
    aplicar_estilo_formulario(this);
    cargar_documentos_aplicados();
}

void FrmDocAplica::cargar_documentos_aplicados() {
    Listado->clear();
    try {
        docs_ = documentos_aplicados(conexion(), traspaso().documento_tipo, traspaso().documento_numero);
    } catch (const std::exception&) {
        docs_.clear();
    }
    for (const DocumentoAplicado& d : docs_) {
        auto* i = new QTreeWidgetItem(
            QStringList{d.tipo_doc, QString::number(d.numero), dmy(d.emision), numero_editable(d.total)});
        i->setCheckState(0, d.vinculado ? Qt::Checked : Qt::Unchecked);
        i->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        i->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        Listado->addTopLevelItem(i);
    }
}

void FrmDocAplica::procesar() {
    if (ui().pregunta(QString(), QStringLiteral("¿Confirma procesar los documentos en el listado?")) != Respuesta::Si) {
        reject();
        return;
    }
    std::vector<DocumentoAplicado> docs = docs_;
    for (size_t i = 0; i < docs.size(); ++i) docs[i].vinculado = Listado->topLevelItem(int(i))->checkState(0) == Qt::Checked;
    try {
        guardar_documentos_aplicados(conexion(), docs);
    } catch (const std::exception& e) {
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
        return;
    }
    accept();
}

}  // namespace morvel
