#include "lines/certificados/frm_certificados.h"

#include "core/entorno.h"
#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/certificados.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmCertificados::FrmCertificados(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FrmCertificados"));
    setWindowTitle(QStringLiteral("Listado de Certificados"));
    auto* raiz = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* fila = new QHBoxLayout(marco);
    auto boton = [&](QPushButton*& b, const char* nombre, const QString& texto, const QString& ayuda) {
        b = new QPushButton(texto, marco);
        b->setObjectName(QLatin1String(nombre));
        b->setToolTip(ayuda);
    };
    DTPDesde = new CajaFecha(QDate(hoy().year(), hoy().month(), 1), marco);
    DTPDesde->setObjectName(QStringLiteral("DTPDesde"));
    DtpHasta = new CajaFecha(hoy(), marco);
    DtpHasta->setObjectName(QStringLiteral("DtpHasta"));
    for (auto* f : {DTPDesde, DtpHasta}) {
        f->setCalendarPopup(true);
        f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    txtBuscar = new QLineEdit(marco);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    txtBuscar->setToolTip(QStringLiteral("Coloque parte del nombre o rif"));
    boton(cmdBuscar, "cmdBuscar", QStringLiteral("Buscar"),
          QStringLiteral("Busca los certificados en el periodo seleccionado o por un cliente en particular"));
    boton(cmdNuevo, "cmdNuevo", QStringLiteral("Nuevo"), QStringLiteral("Crea un certificado desde cero"));
    boton(cmdTxt, "cmdTxt", QStringLiteral("Generar TXT"), QStringLiteral("Genera reporte en excel y txt"));
    boton(cmdLiberar, "cmdLiberar", QStringLiteral("Liberar"), QStringLiteral("Libera seriales ya procesados"));
    boton(cmdCertConf, "cmdCertConf", QStringLiteral("Configurar"),
          QStringLiteral("Crea las configuraciones básicas asociadas al certificado "));
    fila->addWidget(new QLabel(QStringLiteral("Desde:")));
    fila->addWidget(DTPDesde);
    fila->addWidget(new QLabel(QStringLiteral("Hasta:")));
    fila->addWidget(DtpHasta);
    fila->addWidget(new QLabel(QStringLiteral("Buscar:")));
    fila->addWidget(txtBuscar, 1);
    for (auto* b : {cmdBuscar, cmdNuevo, cmdTxt, cmdLiberar, cmdCertConf})
        fila->addWidget(b);
    raiz->addWidget(marco);

    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setToolTip(QStringLiteral("Doble clic para ver la información o editar el certificado"));
    Lista->setHeaderLabels({QStringLiteral("Documento"), QStringLiteral("Certificados"), QStringLiteral("Emisión"),
                            QStringLiteral("Rif"), QStringLiteral("Nombre"), QStringLiteral("Serial "),
                            QStringLiteral("# Cinta"), QStringLiteral("ID")});
    Lista->setColumnHidden(7, true);
    raiz->addWidget(Lista, 1);
    aplicar_estilo_formulario(this);

    connect(cmdBuscar, &QPushButton::clicked, this, [this] { buscar_certificados(); });
    connect(cmdNuevo, &QPushButton::clicked, this, [this] { nuevo(); });
    connect(cmdTxt, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmCertTxt")); });
    connect(cmdLiberar, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmLibSer")); });
    connect(cmdCertConf, &QPushButton::clicked, this, [] { mostrar_formulario_por_nombre(QStringLiteral("FrmCertConf")); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { abrir(Lista->indexOfTopLevelItem(item)); });
}

void FrmCertificados::buscar_certificados()
{
    Lista->clear();
    try {
        // (each row listed as it is read: a failure leaves the rows listed before it)
        consultarCertificados(DTPDesde->date(), DtpHasta->date(), txtBuscar->text(), [this](const FilaCertificado& f) {
            auto* item = new QTreeWidgetItem(
                Lista, {f.tipo_doc + QLatin1Char(' ') + QString::number(f.nro_doc), f.nro_cert,
                        f.emision.toString(QStringLiteral("dd/MM/yyyy")), f.rif, f.nombre, f.serial_niv,
                        QString::number(f.nro_cinta), f.id});
            item->setData(0, Qt::UserRole, f.tipo_doc);
            item->setData(1, Qt::UserRole, f.nro_doc);
        });
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }
}

void FrmCertificados::nuevo()
{
    Traspaso& t = traspaso();
    t.documento_tipo_pago.clear();
    t.documento_cliente.clear();
    t.documento_cliente_nombre.clear();
    t.documento_cliente_direccion.clear();
    try {
        const QString id = crear_certificado_cc();
        const auto c = consultarCertificado(id);
        if (!c)
            return;
        t.documento_tipo = QStringLiteral("CC");
        t.documento_numero = QString::number(c->entero("nro_doc"));
        t.documento_certificado = id;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    mostrar_formulario_por_nombre(empresa().empresa_factor2 != 0 ? QStringLiteral("FrmCertificadoConc") : QStringLiteral("FrmCertificado"));
}

void FrmCertificados::abrir(int fila)
{
    QTreeWidgetItem* item = Lista->topLevelItem(fila);
    if (!item)
        return;
    Traspaso& t = traspaso();
    t.documento_tipo = item->data(0, Qt::UserRole).toString();
    t.documento_numero = QString::number(item->data(1, Qt::UserRole).toLongLong());
    t.documento_certificado = item->text(7);
    mostrar_formulario_por_nombre(empresa().empresa_factor2 != 0 ? QStringLiteral("FrmCertificadoConc") : QStringLiteral("FrmCertificado"));
}

}  // namespace morvel
