#include "fiscal/frm_mtto.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "fiscal/mantenimiento_fiscal.h"
#include "fiscal/puerto_fiscal.h"

#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kAviso = QStringLiteral("Función Disponible para el Modelo SPR-350");
const int kMaximoLineas = 10001;

QGroupBox* marco(QWidget* padre, const char* nombre, const QString& titulo) {
    auto* g = control<QGroupBox>(padre, QString::fromLatin1(nombre));
    g->setTitle(titulo);
    return g;
}

}  // namespace

FrmMtto::FrmMtto(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmMtto"));
    setWindowTitle(QStringLiteral("Mantenimiento"));
    Frame1 = marco(this, "Frame1", QStringLiteral("Memoria Fiscal y Memoria de Auditoria"));
    Frame2 = marco(Frame1, "Frame2", QStringLiteral("Por Rango de Fecha"));
    Frame3 = marco(Frame1, "Frame3", QStringLiteral("Por Rango de Nro"));
    Frame4 = marco(this, "Frame4", QStringLiteral("Ventana de Eventos"));
    DtpDesde = control<CajaFecha>(Frame2, QStringLiteral("DtpDesde"));
    DtpHasta = control<CajaFecha>(Frame2, QStringLiteral("DtpHasta"));
    for (QDateEdit* d : {DtpDesde, DtpHasta}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    auto* fiscal_fecha = marco(Frame2, "Frame5", QStringLiteral("Memoria Fiscal"));
    CmdFFiscal = boton_nombre(fiscal_fecha, QStringLiteral("CmdFFiscal"), QStringLiteral("Imprimir"));
    CmdTFiscal = boton_nombre(fiscal_fecha, QStringLiteral("CmdTFiscal"), QStringLiteral("Archivo .txt"));
    auto* auditoria_fecha = marco(Frame2, "Frame6", QStringLiteral("Memoria de Auditoria"));
    btnImpMemAudFech = boton_nombre(auditoria_fecha, QStringLiteral("btnImpMemAudFech"), QStringLiteral("Imprimir Copia Factura"));
    CmdEdoMemF = boton_nombre(auditoria_fecha, QStringLiteral("CmdEdoMemF"), QStringLiteral("Imprimir Estado de la Memoria"));
    txtdesde = control<QLineEdit>(Frame3, QStringLiteral("txtdesde"));
    txtHasta = control<QLineEdit>(Frame3, QStringLiteral("txtHasta"));
    txtdesde->setText(QStringLiteral("0001"));
    txtHasta->setText(QStringLiteral("0001"));
    auto* auditoria_nro = marco(Frame3, "Frame7", QStringLiteral("Memoria de Auditoria"));
    btnImpAudNum = boton_nombre(auditoria_nro, QStringLiteral("btnImpAudNum"), QStringLiteral("Imprimir Copia Factura"));
    cmdSFDM = boton_nombre(auditoria_nro, QStringLiteral("cmdSFDM"), QStringLiteral("Subir Factura dese Memoria de Auditoria"));
    auto* fiscal_nro = marco(Frame3, "Frame8", QStringLiteral("Memoria Fiscal"));
    cmdDFiscal = boton_nombre(fiscal_nro, QStringLiteral("cmdDFiscal"), QStringLiteral("Imprimir"));
    cmdDTFiscal = boton_nombre(fiscal_nro, QStringLiteral("cmdDTFiscal"), QStringLiteral("Archivo .txt"));
    for (QPushButton* b : {btnImpMemAudFech, CmdEdoMemF, btnImpAudNum, cmdSFDM}) b->setToolTip(kAviso);
    txtResp = control<QPlainTextEdit>(Frame4, QStringLiteral("txtResp"));
    cmdCerrar = boton_nombre(this, QStringLiteral("cmdCerrar"), QStringLiteral("Cerrar Documento"));

    auto fila = [](QGroupBox* g, std::initializer_list<QWidget*> ws) {
        auto* l = new QHBoxLayout(g);
        for (QWidget* w : ws) l->addWidget(w);
    };
    fila(fiscal_fecha, {CmdFFiscal, CmdTFiscal});
    fila(auditoria_fecha, {btnImpMemAudFech, CmdEdoMemF});
    fila(auditoria_nro, {btnImpAudNum, cmdSFDM});
    fila(fiscal_nro, {cmdDFiscal, cmdDTFiscal});
    auto* f2 = new QFormLayout(Frame2);
    f2->addRow(QStringLiteral("Desde:"), DtpDesde);
    f2->addRow(QStringLiteral("Hasta:"), DtpHasta);
    f2->addRow(fiscal_fecha);
    f2->addRow(auditoria_fecha);
    auto* f3 = new QFormLayout(Frame3);
    f3->addRow(QStringLiteral("Desde:"), txtdesde);
    f3->addRow(QStringLiteral("Hasta:"), txtHasta);
    f3->addRow(auditoria_nro);
    f3->addRow(fiscal_nro);
    auto* f1 = new QHBoxLayout(Frame1);
    f1->addWidget(Frame2);
    f1->addWidget(Frame3);
    (new QVBoxLayout(Frame4))->addWidget(txtResp);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(Frame1);
    principal->addWidget(Frame4);
    principal->addWidget(cmdCerrar, 0, Qt::AlignRight);

    auto atrapar = [this](auto accion) {
        return [this, accion] {
            try {
                accion();
            } catch (const std::exception& e) {
                mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
            }
        };
    };
    connect(CmdFFiscal, &QPushButton::clicked, this, atrapar([this] {
        if (!fechas_en_orden()) return;
        enviar(comando_memoria_fiscal_fechas(QStringLiteral("I2A"), DtpDesde->date(), DtpHasta->date()), Llamada::Enviar);
    }));
    connect(CmdTFiscal, &QPushButton::clicked, this, atrapar([this] {
        if (!fechas_en_orden()) return;
        enviar(comando_memoria_fiscal_fechas(QStringLiteral("U2A"), DtpDesde->date(), DtpHasta->date()), Llamada::Subir,
               QStringLiteral("Lectura.txt"));
        VerRespuesta();
    }));
    connect(btnImpMemAudFech, &QPushButton::clicked, this, atrapar([this] {
        if (!fechas_en_orden()) return;
        txtResp->setPlainText(QStringLiteral("Desde: ") + DtpDesde->text() + QStringLiteral("    Hasta: ") + DtpHasta->text());
        enviar(comando_auditoria_fechas(DtpDesde->date(), DtpHasta->date()), Llamada::Enviar);
    }));
    connect(CmdEdoMemF, &QPushButton::clicked, this, atrapar([this] { enviar(QStringLiteral("E"), Llamada::Enviar); }));
    auto rango_z = [this](const QString& prefijo, Llamada llamada, const QString& archivo) {
        if (!numeros_en_orden(QStringLiteral("Z Final debe ser Mayor que Z Inicial"))) return;
        txtResp->setPlainText(QStringLiteral("Z Desde: ") + txtdesde->text() + QStringLiteral("     Z Hasta: ") + txtHasta->text());
        enviar(comando_rango(prefijo, txtdesde->text(), txtHasta->text(), 6), llamada, archivo);
        if (llamada == Llamada::Subir) VerRespuesta();
    };
    connect(cmdDFiscal, &QPushButton::clicked, this, atrapar([rango_z] { rango_z(QStringLiteral("I3A"), Llamada::Enviar, QString()); }));
    connect(cmdDTFiscal, &QPushButton::clicked, this,
            atrapar([rango_z] { rango_z(QStringLiteral("U3A"), Llamada::Subir, QStringLiteral("Reporte.txt")); }));
    connect(btnImpAudNum, &QPushButton::clicked, this, atrapar([this] {
        if (!numeros_en_orden(QStringLiteral("# Final debe ser Mayor que # Inicial"))) return;
        txtResp->setPlainText(QStringLiteral("Desde: ") + txtdesde->text() + QStringLiteral("    Hasta: ") + txtHasta->text());
        const int r = enviar(comando_rango(QStringLiteral("RF"), txtdesde->text(), txtHasta->text(), 7), Llamada::Enviar);
        txtResp->setPlainText(txtResp->toPlainText() + QLatin1Char('\n') + QString::number(r));
    }));
    connect(cmdSFDM, &QPushButton::clicked, this, atrapar([this] {
        if (!numeros_en_orden(QStringLiteral("Nro. Factura Final debe ser Mayor que Nro. Factura Inicial"))) return;
        txtResp->setPlainText(QStringLiteral("Factura Desde: ") + txtdesde->text() + QStringLiteral("     Factura Hasta: ") +
                              txtHasta->text());
        enviar(comando_subir_facturas(txtdesde->text(), txtHasta->text()), Llamada::Subir, QStringLiteral("NumFactAudit.txt"));
        VerRespuesta();
    }));
    connect(cmdCerrar, &QPushButton::clicked, this, atrapar([this] {
        Traspaso& t = traspaso();
        comando_fiscal = QStringLiteral("7");
        t.fiscal_estado = puerto_fiscal().SendCmd(t.fiscal_estado_impresora, t.fiscal_error_impresora, comando_fiscal);
        if (t.fiscal_estado != 0) {
            ui().mensaje(TipoMensaje::Informacion, sesion().titulo_informacion, QStringLiteral("Proceso realizado con Éxito!!!"));
        } else {
            mostrar_advertencia(QStringLiteral("Ha sucedido un error ") + QString::number(t.fiscal_error_impresora));
            cerrar_puerto_fiscal();
        }
    }));

    aplicar_estilo_formulario(this);
    DtpDesde->setDate(hoy());
    DtpHasta->setDate(hoy());
    const bool activo = empresa().empresa_impresora_fiscal > 0;
    for (QGroupBox* g : {Frame1, Frame2, Frame3, Frame4}) g->setEnabled(activo);
}

bool FrmMtto::fechas_en_orden() {
    if (DtpDesde->date() <= DtpHasta->date()) return true;
    ui().mensaje(TipoMensaje::Sencillo, QString(), QStringLiteral("Fecha Final debe ser Mayor que Fecha Inicial"));
    return false;
}

bool FrmMtto::numeros_en_orden(const QString& mensaje) {
    if (rango_en_orden(txtdesde->text(), txtHasta->text())) return true;
    ui().mensaje(TipoMensaje::Sencillo, QString(), mensaje);
    return false;
}

int FrmMtto::enviar(const QString& comando, Llamada llamada, const QString& archivo) {
    Traspaso& t = traspaso();
    comando_fiscal = comando;
    if (!archivo.isEmpty()) archivo_reporte = archivo;
    abrir_puerto_fiscal();
    try {
        PuertoFiscal& p = puerto_fiscal();
        t.fiscal_estado = llamada == Llamada::Subir
                              ? p.UploadReportCmd(t.fiscal_estado_impresora, t.fiscal_error_impresora, comando, archivo)
                              : p.SendCmd(t.fiscal_estado_impresora, t.fiscal_error_impresora, comando);
    } catch (...) {
        cerrar_puerto_fiscal();
        throw;
    }
    cerrar_puerto_fiscal();
    return t.fiscal_estado;
}

void FrmMtto::VerRespuesta() {
    txtResp->clear();
    if (traspaso().fiscal_estado != -1) {
        txtResp->setPlainText(QStringLiteral("Sin respuesta"));
        return;
    }
    const int n = LeerArchivo(QDir(carpeta_datos()).filePath(archivo_reporte));
    QString texto;
    for (int i = 0; i < n; ++i) texto += lineas_reporte[i] + QLatin1Char('\n');
    txtResp->setPlainText(texto);
}

int FrmMtto::LeerArchivo(const QString& sNombreArchivo) {
    QString error;
    const auto lineas = leer_archivo_reporte(sNombreArchivo, kMaximoLineas, &error);
    if (!lineas) throw std::runtime_error(error.toStdString());
    lineas_reporte = *lineas;
    return int(lineas_reporte.size());
}

}  // namespace morvel
