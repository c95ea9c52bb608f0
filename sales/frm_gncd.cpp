#include "sales/frm_gncd.h"

#include "core/ajustes_empresa.h"
#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tasas.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_numero.h"
#include "core/ui/controles.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "sales/notas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace morvel {

namespace {

// Amounts in the company's number format.
QString num(double v)
{
    return formatear_numero(v, empresa().formato_numero);
}

}  // namespace

FrmGNCD::FrmGNCD(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmGNCD"));
    setWindowTitle(QStringLiteral("Nota de Crédito por descuento"));
    auto caja = [this](const char* nombre, bool lectura = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setReadOnly(lectura);
        return e;
    };
    auto fecha = [this](const char* nombre) {
        auto* d = new CajaFecha(hoy(), this);
        d->setObjectName(QString::fromLatin1(nombre));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    auto combo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    DtpEmision = fecha("DtpEmision");
    DtpEmision->setEnabled(false);
    txtDoc = caja("txtDoc", true);
    txtSubtotalDA = caja("txtSubtotalDA", true);
    txtIvaDA = caja("txtIvaDA", true);
    txttotalDA = caja("txttotalDA", true);
    txtSaldo = caja("txtSaldo", true);
    cmbModalidad = combo("cmbModalidad");
    cmbModalidad->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Transferencia"), QStringLiteral("Efectivo ó Cheques")});
    cmbModalidad->setEnabled(false);
    cmbtipodoc = combo("cmbtipodoc");
    txtNrofact = caja("txtNrofact");
    txtnrocontrol = caja("txtnrocontrol");
    DTPFecha = fecha("DTPFecha");
    DTPVence = fecha("DTPVence");
    DTPDeclaracion = fecha("DTPDeclaracion");
    txtObser = caja("txtObser");
    cmbMotivo = combo("cmbMotivo");
    cmbMotivo->setEditable(true);
    // a motive typed by hand is only the line's text: it joins no list, so the article list stays parallel
    cmbMotivo->setInsertPolicy(QComboBox::NoInsert);
    cmbArt = combo("cmbArt");
    cmbArt->hide();
    txtpdcto = caja("txtpdcto");
    txtSubtotal = caja("txtSubtotal");
    limitar_digitos({{txtpdcto, QStringLiteral("Descuento %")}, {txtSubtotal, QStringLiteral("Descuento")}});
    txtIva = caja("txtIva", true);
    txtTotal = caja("txtTotal", true);
    cmdAdd = boton_nombre(this, QStringLiteral("cmdAdd"), QStringLiteral("Registrar"));
    cmdSalir = boton_nombre(this, QStringLiteral("cmdSalir"), QStringLiteral("Salir"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Emisión:"), DtpEmision);
    campos->addRow(QStringLiteral("Documento:"), txtDoc);
    campos->addRow(QStringLiteral("Sub Total:"), txtSubtotalDA);
    campos->addRow(QStringLiteral("IVA:"), txtIvaDA);
    campos->addRow(QStringLiteral("Total:"), txttotalDA);
    campos->addRow(QStringLiteral("Saldo:"), txtSaldo);
    lblMod = new QLabel(QStringLiteral("Decreto No. 3.085:"), this);
    lblMod->setObjectName(QStringLiteral("lblMod"));
    campos->addRow(lblMod, cmbModalidad);
    campos->addRow(QString(), cmbtipodoc);
    campos->addRow(QStringLiteral("Nro.Doc:"), txtNrofact);
    campos->addRow(QStringLiteral("Nro. control:"), txtnrocontrol);
    campos->addRow(QStringLiteral("Fecha Emisión:"), DTPFecha);
    campos->addRow(QStringLiteral("Fecha Vence:"), DTPVence);
    campos->addRow(QStringLiteral("Fecha Declaración:"), DTPDeclaracion);
    campos->addRow(QStringLiteral("Observación:"), txtObser);
    Label1_5 = new QLabel(QStringLiteral("Motivo:"), this);
    Label1_5->setObjectName(QStringLiteral("Label1_5"));
    Label1_5->installEventFilter(this);
    campos->addRow(Label1_5, cmbMotivo);
    auto* sub = new QHBoxLayout;
    sub->addWidget(txtpdcto);
    sub->addWidget(txtSubtotal);
    campos->addRow(QStringLiteral("Descuento:"), sub);
    campos->addRow(QStringLiteral("IVA:"), txtIva);
    Label10 = new QLabel(QStringLiteral("Bs."), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    auto* total = new QHBoxLayout;
    total->addWidget(txtTotal);
    total->addWidget(Label10);
    campos->addRow(QStringLiteral("Total:"), total);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAdd);
    botones->addWidget(cmdSalir);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addLayout(botones);
    const bool decreto = leer_opcion_empresa(QStringLiteral("var_iva"));
    cmbModalidad->setVisible(decreto);
    lblMod->setVisible(decreto);

    const Traspaso& t = traspaso();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT fecha_emision, tiva, total, var_iva FROM encventa WHERE tipo_doc = ? AND numero = ?"),
                 {t.documento_tipo, a_entero(t.documento_numero)});
        if (!rs.eof()) {
            DtpEmision->setDate(rs.fecha(QStringLiteral("fecha_emision")));
            txtDoc->setText(t.documento_tipo + QLatin1Char(' ') + t.documento_numero);
            txtSubtotalDA->setText(num(rs.doble(QStringLiteral("total")) - rs.doble(QStringLiteral("tiva"))));
            txtIvaDA->setText(num(rs.doble(QStringLiteral("tiva"))));
            txttotalDA->setText(num(rs.doble(QStringLiteral("total"))));
            cmbModalidad->setCurrentIndex(std::clamp(rs.entero(QStringLiteral("var_iva")), 0, 2));
        }
        txtSaldo->setText(num(saldo_documento_con_notas(t.documento_tipo, a_entero(t.documento_numero))));
        cargar_motivos_descuento();
        cargar_tipos_doc_vendedor(cmbtipodoc, -1, -1, 0, 0, 0, 0, 0, 0, -1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // leaving the series (also by clicking "Registrar") sets its numbering; a typed number is
    // asked for next
    al_salir(cmbtipodoc, [this] {
        serie_elegida();
        if (!automatica_)
            QTimer::singleShot(0, txtNrofact, [this] { txtNrofact->setFocus(); });
    });
    connect(cmbMotivo, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            articulo_elegido_ = i;
    });
    al_salir(txtpdcto, [this] { aplicar_porcentaje_descuento(); });
    al_salir(txtSubtotal, [this] { calcular_totales_nota(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { registrar(); });
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
    // the series holds the focus when the form opens
    cmbtipodoc->setFocus();
}

void FrmGNCD::cargar_motivos_descuento()
{
    cmbMotivo->clear();
    cmbArt->clear();
    Recordset art;
    art.abrir(QStringLiteral("SELECT codigo, descripcion, tipoiva FROM articulos WHERE descuento = ?"), {int(sesion().dialecto_verdadero)});
    for (; !art.eof(); art.siguiente()) {
        cmbMotivo->addItem(art.texto(QStringLiteral("descripcion")));
        cmbArt->addItem(art.texto(QStringLiteral("tipoiva")) + QString(50, u' ') + art.texto(QStringLiteral("codigo")));
    }
    cmbMotivo->setEnabled(cmbMotivo->count() > 0);
    articulo_elegido_ = 0;
    if (cmbMotivo->count() > 0) {
        cmbMotivo->setCurrentIndex(0);
        cmbArt->setCurrentIndex(0);
    }
}

bool FrmGNCD::eventFilter(QObject* o, QEvent* e)
{
    if (o == Label1_5 && e->type() == QEvent::MouseButtonRelease) {
        // a new discount article, then the motives read again
        contexto_menu().refrescar_al_volver = false;
        mostrar_formulario_por_nombre(QStringLiteral("FrmArt"));
        try {
            cargar_motivos_descuento();
        } catch (const ErrorBD& err) {
            mostrar_advertencia(QString(), err.mensaje());
        }
        return true;
    }
    return QDialog::eventFilter(o, e);
}

QString FrmGNCD::letra() const
{
    return cmbArt->itemText(articulo_elegido_).left(1);
}

QString FrmGNCD::articulo() const
{
    return cmbArt->itemText(articulo_elegido_).right(50).trimmed();
}

void FrmGNCD::serie_elegida()
{
    try {
        automatica_ = !cmbtipodoc->currentText().isEmpty() && tipo_doc_automatico(cmbtipodoc->currentText());
    } catch (const ErrorBD&) {
        automatica_ = false;
    }
    txtNrofact->setText(automatica_ ? QStringLiteral("(Nuevo)") : QString());
    txtNrofact->setEnabled(!automatica_);
    txtnrocontrol->setEnabled(!automatica_);
}

void FrmGNCD::aplicar_porcentaje_descuento()
{
    double p = 0, base = 0;
    if (!leer_numero_regional(txtpdcto->text(), p))
        return;
    if (p > 0 && leer_numero_regional(txtSubtotalDA->text(), base)) {
        txtpdcto->setText(num(p));
        txtSubtotal->setText(num(base * numero_en_mascara(p, empresa().formato_numero) / 100));
    }
    calcular_totales_nota();
}

void FrmGNCD::calcular_totales_nota()
{
    double subtotal = 0;
    if (!leer_numero_regional(txtSubtotal->text(), subtotal))
        return;
    const QString l = letra();
    const double tasa = l.isEmpty() ? 0 : porcentaje_iva_vigente(l, DTPFecha->date());
    // the IVA and the total as the company's amount mask rounds them (2, 3 or 4 decimals)
    const TotalesNotaDescuento t = calcular_totales_nota_descuento(subtotal, tasa, decimales_mascara(empresa().formato_numero));
    txtIva->setText(num(t.iva));
    txtTotal->setText(num(t.total));
}

void FrmGNCD::registrar()
{
    Traspaso& t = traspaso();
    double subtotal = 0, iva = 0, total = 0;
    if (cmbMotivo->currentText().trimmed().isEmpty())
        return mostrar_advertencia(QStringLiteral("Debe especificar un motivo"));
    if (!leer_numero_regional(txtSubtotal->text(), subtotal))
        return mostrar_advertencia(QStringLiteral("No se ha especificado el subtotal"));
    if (!leer_numero_regional(txtIva->text(), iva))
        return mostrar_advertencia(QStringLiteral("No se ha especificado el iva"));
    if (!leer_numero_regional(txtTotal->text(), total))
        return mostrar_advertencia(QStringLiteral("No se ha especificado el total"));
    if (!validar_fechas_documento(DTPFecha->date(), DTPVence->date(), cmbtipodoc->currentText(), cmbtipodoc->currentText()))
        return;
    if (!preguntar(QStringLiteral("¿Confirma registrar la nota de crédito al documento ") + t.documento_tipo + QLatin1Char(' ') +
                   t.documento_numero + QLatin1Char('?')))
        return;
    DatosNotaDescuento n;
    n.origen_tipo = t.documento_tipo;
    n.origen_numero = t.documento_numero;
    n.tipo_doc = cmbtipodoc->currentText();
    n.automatica = automatica_;
    n.numero_texto = txtNrofact->text();
    n.nro_control_texto = txtnrocontrol->text();
    n.fecha = DTPFecha->date();
    n.vence = DTPVence->date();
    n.observacion = txtObser->text();
    n.articulo = articulo();
    n.motivo = cmbMotivo->currentText();
    n.tipo_iva = letra();
    n.subtotal = subtotal;
    n.iva = iva;
    n.total = total;
    const ResultadoNota r = registrar_nota_descuento(n);
    if (automatica_ && !r.numero.isEmpty()) {
        // the number and control number of an automatic series, as the save took them (a used-up
        // pool gave no control number)
        txtNrofact->setText(r.numero);
        if (r.numcontrol != 0)
            txtnrocontrol->setText(QString::number(r.numcontrol));
    }
    if (!r.registrada)
        return r.rechazo ? mostrar_advertencia(r.mensaje) : mostrar_advertencia(QString(), r.mensaje);
    t.documento_proveedor = r.clave_cliente;
    const bool completo = anticipo_tras_nota(r, n.origen_tipo, n.origen_numero);
    t.documento_tipo = r.tipo_doc;
    t.documento_numero = r.numero;
    if (QWidget* f = formulario_si_cargado(formulario_documento_venta()))
        limpiar_formulario(f);
    if (completo)
        mostrar_informacion(QStringLiteral("Proceso Completado"));
    accept();
}

}  // namespace morvel
