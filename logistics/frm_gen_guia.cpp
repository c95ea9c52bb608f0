#include "logistics/frm_gen_guia.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/numeros.h"
#include "core/sesion.h"
#include "core/traspaso_logistica.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/listas_despacho.h"
#include "logistics/logistica.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmGenGuia::FrmGenGuia(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmGenGuia"));
    setWindowTitle(QStringLiteral("Generar guía de despacho "));
    setProperty("Tag", QStringLiteral("Logística"));
    lblTransporte = new QLabel(this);
    lblTransporte->setObjectName(QStringLiteral("lblTransporte"));
    DtpFecha = new CajaFecha(this);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    preparar_fecha_opcional(DtpFecha, QDate(1900, 1, 1));
    lblGuia = new QLabel(QStringLiteral("0"), this);
    lblGuia->setObjectName(QStringLiteral("lblGuia"));
    cmbTransportista = new QComboBox(this);
    cmbTransportista->setObjectName(QStringLiteral("cmbTransportista"));
    auto caja = [this](const char* nombre) {
        auto* c = new QLineEdit(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    txtCodigo = caja("txtCodigo");
    txtNombre = caja("txtNombre");
    cmbPlaca = new QComboBox(this);
    cmbPlaca->setObjectName(QStringLiteral("cmbPlaca"));
    cmbPlaca->setEditable(true);
    txtVehiculo = caja("txtVehiculo");
    txtTelefono = caja("txtTelefono");
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    preparar_lista(Lista, {"RIF/Cédula(*)", "Nombre/Razón Social", "Ciudad(*)", "Factura(*)", "Bultos(*)", "Declarado(*)"});
    cmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
    cmdGuardar->setObjectName(QStringLiteral("cmdGuardar"));
    cmdGuardar->setToolTip(QStringLiteral("Guarda la información y genera la guía"));
    cmdImprimir = new QPushButton(QStringLiteral("Guía"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdImprimir->setToolTip(QStringLiteral("Imprime la guía"));

    auto* datos = new QFormLayout;
    datos->addRow(QString(), lblTransporte);
    datos->addRow(QStringLiteral("Fecha"), DtpFecha);
    datos->addRow(QStringLiteral("Guía Nro:"), lblGuia);
    datos->addRow(QStringLiteral("Chofer"), cmbTransportista);
    auto* cedula = new QHBoxLayout;
    cedula->addWidget(txtCodigo);
    cedula->addWidget(txtNombre, 2);
    datos->addRow(QStringLiteral("Cédula"), cedula);
    datos->addRow(QStringLiteral("Placa"), cmbPlaca);
    datos->addRow(QStringLiteral("Vehículo"), txtVehiculo);
    datos->addRow(QStringLiteral("Teléfono"), txtTelefono);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdGuardar);
    botones->addWidget(cmdImprimir);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(datos);
    capa->addWidget(Lista);
    capa->addLayout(botones);

    connect(cmbTransportista, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i > 0)
            mostrar_datos_transportista(cmbTransportista->itemText(i), {txtCodigo, txtNombre, cmbPlaca->lineEdit(), txtVehiculo, txtTelefono});
    });
    connect(cmbPlaca, qOverload<int>(&QComboBox::activated), this, [this](int i) { mostrar_vehiculo_placa(cmbPlaca->itemText(i)); });
    connect(cmdGuardar, &QPushButton::clicked, this, &FrmGenGuia::guardar);
    connect(cmdImprimir, &QPushButton::clicked, this, &FrmGenGuia::imprimir);

    aplicar_estilo_formulario(this);
    lblTransporte->setText(traspaso_logistica().despacho_transporte);
    vaciar_fecha();
    cargar_choferes();
    cargar_guia();
}

bool FrmGenGuia::fecha_vacia() const { return DtpFecha->date() == DtpFecha->minimumDate(); }

void FrmGenGuia::vaciar_fecha() { DtpFecha->setDate(DtpFecha->minimumDate()); }

void FrmGenGuia::cargar_choferes() {
    try {
        cargar_choferes_externos(cmbTransportista, QStringLiteral("(Seleccione Chofer)"), true);
        cmbPlaca->clear();
        cmbPlaca->addItem(QString());
        placas_.clear();
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT DISTINCT cho_pla, cho_veh FROM chofer WHERE cho_ext <> 0"));
        for (; !rs.eof(); rs.siguiente()) {
            placas_.append({rs.texto(QStringLiteral("cho_pla")), rs.texto(QStringLiteral("cho_veh"))});
            cmbPlaca->addItem(placas_.last().first);
        }
        cmbPlaca->setCurrentIndex(0);
    } catch (const ErrorBD&) {
    }
}

void FrmGenGuia::mostrar_vehiculo_placa(const QString& placa) {
    if (placa.isEmpty()) return;
    for (const auto& p : placas_)
        if (p.first == placa) txtVehiculo->setText(p.second);
}

void FrmGenGuia::cargar_guia() {
    const TraspasoLogistica& t = traspaso_logistica();
    Recordset rs;
    try {
        if (t.numero_guia > 0) {
            rs.abrir(consultar_guia_transporte(), {t.numero_guia});
            if (!rs.eof()) {
                txtCodigo->setText(rs.texto(QStringLiteral("mi_ced_cho")));
                txtNombre->setText(rs.texto(QStringLiteral("mi_nom_cho")));
                cmbPlaca->setEditText(rs.texto(QStringLiteral("mi_pla_cho")));
                txtVehiculo->setText(rs.texto(QStringLiteral("mi_veh_cho")));
                txtTelefono->setText(rs.texto(QStringLiteral("mi_tel_cho")));
                const QDate f = rs.fecha(QStringLiteral("mi_guia_fecha"));
                if (f.isValid()) DtpFecha->setDate(f);
            }
            rs.cerrar();
        }
    } catch (const ErrorBD& e) {
        // the load ends here: the dialog stays with what was filled
        cerrar_recordset(rs);
        return mostrar_advertencia(QString(), e.mensaje());
    }
    Lista->clear();
    for (const DocumentoGuia& d : t.documentos_guia) {
        auto* i = new QTreeWidgetItem(Lista);
        i->setText(0, d.cliente);
        i->setText(1, d.nombre);
        i->setText(2, d.zona);
        i->setText(3, d.factura);
        i->setText(4, QString::number(d.bultos));
        i->setText(5, formatear_numero(d.monto, empresa().formato_numero));
        lblGuia->setText(QString::number(d.guia));
    }
}

void FrmGenGuia::guardar() {
    auto falta = [](const QString& t) { return t.trimmed().isEmpty(); };
    QString mensaje;
    if (Lista->topLevelItemCount() == 0) mensaje = QStringLiteral("No hay información que procesar");
    else if (fecha_vacia()) mensaje = QStringLiteral("Debe especificar una fecha para la guía");
    else if (falta(txtCodigo->text())) mensaje = QStringLiteral("Debe especificar un código / cédula del chofer");
    else if (falta(txtNombre->text())) mensaje = QStringLiteral("Debe especificar un nombre del chofer");
    else if (falta(txtTelefono->text())) mensaje = QStringLiteral("Debe especificar un nro de teléfono");
    else if (falta(cmbPlaca->currentText())) mensaje = QStringLiteral("Debe especificar una placa del vehículo");
    else if (falta(txtVehiculo->text())) mensaje = QStringLiteral("Debe especificar un vehículo de carga");
    if (!mensaje.isEmpty()) {
        mostrar_advertencia(mensaje);
        return;
    }
    DatosGuia g;
    g.numero = lblGuia->text().toInt();
    // A new guide shows the number it will probably take; the save takes it for good.
    const int propuesto = g.numero != 0 ? g.numero : sigGuia();
    if (!preguntar(QStringLiteral("¿Confirma procesar la guia # ") + QString::number(propuesto) + QStringLiteral("?"))) return;
    g.fecha = DtpFecha->date();
    g.cedula = txtCodigo->text();
    g.nombre = txtNombre->text();
    g.placa = cmbPlaca->currentText();
    g.vehiculo = txtVehiculo->text();
    g.telefono = txtTelefono->text();
    int numero = 0;
    try {
        numero = guardar_guia(g, traspaso_logistica().documentos_guia);
    } catch (const RechazoLogistica& e) {
        mostrar_advertencia(e.mensaje());
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    lblGuia->setText(QString::number(numero));
    for (DocumentoGuia& d : traspaso_logistica().documentos_guia) d.guia = numero;
    // a plain box, no icon, under the program's name
    ui().mensaje(TipoMensaje::Sencillo, QCoreApplication::applicationName(),
                 QStringLiteral("Proceso completado se ha generado la guía # ") + QString::number(numero));
}

void FrmGenGuia::liberar() {
    if (!preguntar(QStringLiteral("¿Confirma Liberar el items seleccionado?"))) return;
    QTreeWidgetItem* i = Lista->currentItem();
    auto& documentos = traspaso_logistica().documentos_guia;
    const int fila = i ? Lista->indexOfTopLevelItem(i) : -1;
    if (fila < 0 || fila >= int(documentos.size())) {
        mostrar_advertencia(QStringLiteral("No hay un documento seleccionado"));
        return;
    }
    try {
        liberar_documento_guia(documentos[size_t(fila)], property("Tag").toString());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    documentos.erase(documentos.begin() + fila);
    delete Lista->takeTopLevelItem(fila);
}

void FrmGenGuia::imprimir() {
    const int numero = lblGuia->text().toInt();
    if (numero <= 0) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    traspaso_logistica().numero_guia = numero;
    mostrar_formulario_por_nombre(QStringLiteral("FrmDTGuia"));
}

void FrmGenGuia::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete && Lista->hasFocus()) {
        liberar();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace morvel
