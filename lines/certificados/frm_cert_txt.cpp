#include "lines/certificados/frm_cert_txt.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "lines/certificados/archivo_cinta.h"
#include "lines/certificados/hoja_cinta.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

FrmCertTxt::~FrmCertTxt() = default;

FrmCertTxt::FrmCertTxt(QWidget* padre) : QDialog(padre), reporte_(std::make_unique<Hoja>())
{
    setObjectName(QStringLiteral("FrmCertTxt"));
    setWindowTitle(QStringLiteral("Generar TXT"));
    auto* raiz = new QVBoxLayout(this);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* rejilla = new QGridLayout(marco);
    const QDate hoy_ = hoy();
    DTPDesde = new CajaFecha(QDate(hoy_.year(), hoy_.month(), 1), marco);
    DTPDesde->setObjectName(QStringLiteral("DTPDesde"));
    DTPHasta = new CajaFecha(hoy_, marco);
    DTPHasta->setObjectName(QStringLiteral("DTPHasta"));
    for (auto* f : {DTPDesde, DTPHasta}) {
        f->setCalendarPopup(true);
        f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    txtNroDoc = new QLineEdit(marco);
    txtNroDoc->setObjectName(QStringLiteral("txtNroDoc"));
    txtCinta = new QLineEdit(marco);
    txtCinta->setObjectName(QStringLiteral("txtCinta"));
    txtRuta = new QLineEdit(QDir::toNativeSeparators(carpeta_datos()), marco);
    txtRuta->setObjectName(QStringLiteral("txtRuta"));
    cmddir = new QPushButton(QStringLiteral("..."), marco);
    cmddir->setObjectName(QStringLiteral("cmddir"));
    chkTodos = new QCheckBox(QStringLiteral("Incluir certificados con cintas"), marco);
    chkTodos->setObjectName(QStringLiteral("chkTodos"));
    cmdVer = new QPushButton(QStringLiteral("Ver"), marco);
    cmdVer->setObjectName(QStringLiteral("cmdVer"));
    chkSel = new QCheckBox(QStringLiteral("Marcar todos"), marco);
    chkSel->setObjectName(QStringLiteral("chkSel"));
    cmdConfirmar = new QPushButton(QStringLiteral("Confirmar"), marco);
    cmdConfirmar->setObjectName(QStringLiteral("cmdConfirmar"));
    cmdConfirmar->setToolTip(QStringLiteral("Asigna el número de cinta a los certificados y genera el txt"));
    cmdConfirmar->setEnabled(false);
    cmdGenerar = new QPushButton(QStringLiteral("Generar"), marco);
    cmdGenerar->setObjectName(QStringLiteral("cmdGenerar"));
    cmdImprimir = new QPushButton(QStringLiteral("Excel"), marco);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    cmdImprimir->setEnabled(false);
    rejilla->addWidget(new QLabel(QStringLiteral("Desde:")), 0, 0);
    rejilla->addWidget(DTPDesde, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Hasta:")), 0, 2);
    rejilla->addWidget(DTPHasta, 0, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Correlativo:")), 1, 0);
    rejilla->addWidget(txtNroDoc, 1, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("# Cinta:")), 1, 2);
    rejilla->addWidget(txtCinta, 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Guardar en:")), 2, 0);
    rejilla->addWidget(txtRuta, 2, 1, 1, 2);
    rejilla->addWidget(cmddir, 2, 3);
    rejilla->addWidget(chkTodos, 3, 0, 1, 2);
    rejilla->addWidget(chkSel, 3, 2, 1, 2);
    rejilla->addWidget(cmdVer, 4, 0);
    rejilla->addWidget(cmdConfirmar, 4, 1);
    rejilla->addWidget(cmdGenerar, 4, 2);
    rejilla->addWidget(cmdImprimir, 4, 3);
    raiz->addWidget(marco);
    lwTxt = new QTreeWidget(this);
    lwTxt->setObjectName(QStringLiteral("lwTxt"));
    lwTxt->setRootIsDecorated(false);
    lwTxt->setHeaderLabels({QString(), QStringLiteral("id")});
    lwTxt->setColumnHidden(1, true);
    raiz->addWidget(lwTxt, 1);
    fpReporte = new VistaHoja(*reporte_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    raiz->addWidget(fpReporte, 1);
    aplicar_estilo_formulario(this);

    try {
        empresa_ = empresa_certificado();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    try {
        txtNroDoc->setText(QString::number(leer_entero_empresa(QStringLiteral("cert_cor"))));
        txtCinta->setText(QString::number(leer_entero_empresa(QStringLiteral("cert_cta"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
    }

    // The program's folder dialog, opened on the folder typed; the box takes what it answers,
    // the empty text when it was cancelled.
    connect(cmddir, &QPushButton::clicked, this, [this] {
        traspaso().ruta_archivo = txtRuta->text();
        mostrar_formulario_por_nombre(QStringLiteral("FrmDirectorio"));
        txtRuta->setText(traspaso().ruta_archivo);
    });
    connect(cmdVer, &QPushButton::clicked, this, [this] { ver(); });
    connect(chkSel, &QCheckBox::clicked, this, [this] { marcar_todos(); });
    connect(cmdGenerar, &QPushButton::clicked, this, [this] { generar(); });
    connect(cmdConfirmar, &QPushButton::clicked, this, [this] { confirmar(); });
    connect(cmdImprimir, &QPushButton::clicked, this, [this] { exportar_reporte_excel(this); });
}

bool FrmCertTxt::ver()
{
    bool ok_cinta = false, ok_cor = false;
    const int cinta = txtCinta->text().trimmed().toInt(&ok_cinta);
    const int correlativo = txtNroDoc->text().trimmed().toInt(&ok_cor);
    if (!ok_cinta || !ok_cor) {
        mostrar_advertencia(QStringLiteral("El correlativo y el número de la cinta, deben ser números"));
        return false;
    }
    try {
        // the counters first: a view that cannot save them leaves the previous one listed
        conexion().ejecutar(QStringLiteral("UPDATE empresa SET cert_cor = ?, cert_cta = ?"), {correlativo, cinta});
        lwTxt->clear();
        cmdConfirmar->setEnabled(false);
        cmdImprimir->setEnabled(false);
        // every item carries a check box; the header and closing lines hold no certificate
        const auto marcable = [](QTreeWidgetItem* item) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
            return item;
        };
        marcable(new QTreeWidgetItem(lwTxt, {registro_cabecera_cinta(QString::number(cinta), ahora(), empresa_)}));
        preparar_hoja_cinta(*reporte_, empresa_);
        // each certificate is listed as it is read, and makes "Confirmar" and "Excel" available:
        // a failure keeps those before it
        int n = correlativo;
        seleccion_cinta(DTPDesde->date(), DTPHasta->date(), chkTodos->isChecked(), [&](const DatosRegistroCinta& d) {
            marcable(new QTreeWidgetItem(lwTxt, {registro_certificado_cinta(d, ++n), d.id}));
            agregar_fila_certificado(*reporte_, d, n);
            cmdConfirmar->setEnabled(true);
            cmdImprimir->setEnabled(true);
        });
        marcable(new QTreeWidgetItem(lwTxt, {registro_cierre_cinta(n - correlativo)}));
    } catch (const ErrorBD& e) {
        fpReporte->aplicar_estructura();
        mostrar_advertencia(e.mensaje());
        return false;
    }
    fpReporte->aplicar_estructura();
    return true;
}

void FrmCertTxt::marcar_todos()
{
    for (int i = 0; i < lwTxt->topLevelItemCount(); ++i)
        if (!lwTxt->topLevelItem(i)->text(1).isEmpty())
            lwTxt->topLevelItem(i)->setCheckState(0, chkSel->isChecked() ? Qt::Checked : Qt::Unchecked);
}

QStringList FrmCertTxt::marcados(int columna) const
{
    QStringList r;
    // the header and closing lines hold no id
    for (int i = 0; i < lwTxt->topLevelItemCount(); ++i)
        if (lwTxt->topLevelItem(i)->checkState(0) == Qt::Checked && !lwTxt->topLevelItem(i)->text(1).isEmpty())
            r << lwTxt->topLevelItem(i)->text(columna);
    return r;
}

bool FrmCertTxt::generar()
{
    if (lwTxt->topLevelItemCount() == 0) {
        ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Visualize y luego genere el archivo"));
        return false;
    }
    const QDateTime momento = ahora();
    const QString ruta = nombre_archivo_cinta(txtRuta->text(), momento);
    const ResultadoCinta r = generar_cinta(ruta, txtCinta->text().trimmed().toInt(), marcados(0), empresa_, momento);
    if (!r.correcto) {
        mostrar_advertencia(r.error);
        return false;
    }
    if (preguntar(QStringLiteral("Se generó el documento ") + ruta + QStringLiteral("\r¿Desea abrir el archivo?")))
        lanzador().abrir_documento(ruta);
    return true;
}

void FrmCertTxt::confirmar()
{
    const QString cinta = txtCinta->text().trimmed();
    try {
        if (!chkTodos->isChecked()) {
            const int hay = certificados_en_cinta(cinta.toInt());
            if (hay > 0) {
                mostrar_advertencia(QStringLiteral("Ya existen certificados (") + QString::number(hay) +
                                    QStringLiteral(") asociados con este nro de cinta ") + cinta);
                return;
            }
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    if (!preguntar(QStringLiteral("Este proceso asignará el número de cinta ") + cinta +
                   QStringLiteral(" a los certificados seleccionados,\r\n¿Desea continuar?")))
        return;
    try {
        asignar_cinta(cinta.toInt(), marcados());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    // The tapes stay given: a file that fails shows its warning and the assignment goes on.
    generar();
    ver();
    ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso completado!!!"));
}

}  // namespace morvel
