#include "production/costing/frm_rc_cont.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QStringList kTitulos{QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Cantidad"),
                           QStringLiteral("Monto"), QStringLiteral("%"), QStringLiteral("Ajuste"),
                           QStringLiteral("Ajuste Mano Obra"), QStringLiteral("Ajuste Carga Fabril")};
}

FrmRCCont::FrmRCCont(QWidget* padre) : QDialog(padre), hoja_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmRCCont"));
    setWindowTitle(QStringLiteral("Re-Ajustar Costo Contable"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    cmbMes = new QComboBox(marco);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    cmbMes->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"),
                      QStringLiteral("Abril"), QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"),
                      QStringLiteral("Agosto"), QStringLiteral("Septiembre"), QStringLiteral("Octubre"),
                      QStringLiteral("Noviembre"), QStringLiteral("Diciembre")});
    cmbAno = new QComboBox(marco);
    cmbAno->setObjectName(QStringLiteral("cmbAno"));
    auto caja = [this](const char* nombre, const QString& texto = {}) {
        auto* l = new QLineEdit(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setReadOnly(true);
        return l;
    };
    txtMo = caja("txtMo");
    TxtCf = caja("TxtCf");
    txtMMO = caja("txtMMO", QStringLiteral("0,00"));
    txtMCF = caja("txtMCF", QStringLiteral("0,00"));
    hoja_->set_columnas(8);
    for (int c = 1; c <= 8; ++c) hoja_->set_titulo_columna(c, kTitulos[c - 1]);
    fpReporte = new VistaHoja(*hoja_, this);
    fpReporte->setObjectName(QStringLiteral("fpReporte"));
    cmdVer = new QPushButton(QStringLiteral("Ver"), this);
    cmdVer->setObjectName(QStringLiteral("cmdVer"));
    cmdAdd = new QPushButton(QStringLiteral("Procesar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Actualizal los registros seleccionados"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el formulario"));

    auto* g = new QGridLayout(marco);
    g->addWidget(new QLabel(QStringLiteral("Mes:"), marco), 0, 0);
    g->addWidget(cmbMes, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Año:"), marco), 0, 2);
    g->addWidget(cmbAno, 0, 3);
    pLogo = new QLabel(marco);
    pLogo->setObjectName(QStringLiteral("pLogo"));
    g->addWidget(pLogo, 0, 4);
    auto* cuentas = new QGridLayout;
    cuentas->addWidget(new QLabel(QStringLiteral("C.C Mano de Obra"), this), 0, 0);
    cuentas->addWidget(txtMo, 0, 1);
    cuentas->addWidget(txtMMO, 0, 2);
    cuentas->addWidget(new QLabel(QStringLiteral("C.C Carga Fabril"), this), 1, 0);
    cuentas->addWidget(TxtCf, 1, 1);
    cuentas->addWidget(txtMCF, 1, 2);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdVer);
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(marco);
    v->addLayout(cuentas);
    v->addWidget(fpReporte, 1);
    v->addLayout(b);
    connect(cmdVer, &QPushButton::clicked, this, &FrmRCCont::ver);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmRCCont::procesar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);

    aplicar_estilo_formulario(this);
    try {
        cargar_anios_asientos(cmbAno);
        const int i = cmbAno->findText(QString::number(QDate::currentDate().year()));
        if (i >= 0) cmbAno->setCurrentIndex(i);
        mostrar_logo_empresa_en_imagen(pLogo, QStringLiteral("Logo"));
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cc_mo, cc_cf FROM empresa"));
        if (!rs.eof()) {
            txtMo->setText(rs.texto(QStringLiteral("cc_mo")));
            TxtCf->setText(rs.texto(QStringLiteral("cc_cf")));
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

FrmRCCont::~FrmRCCont() = default;

void FrmRCCont::ver() {
    Hoja& h = *hoja_;
    h.set_filas(0);
    fpReporte->aplicar_estructura();
    // A refused evaluation leaves nothing to post but the period of the last one that set it.
    const QDate desde = reajuste_.desde, hasta = reajuste_.hasta;
    reajuste_.filas.clear();
    try {
        reajuste_ = evaluar_reajuste(txtMo->text(), TxtCf->text(), cmbAno->currentText().toInt(), cmbMes->currentIndex());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (reajuste_.desde.isValid()) {
        // the period is kept in the shared report dates, which the posting reads
        traspaso().fecha_reporte = reajuste_.desde;
        traspaso().fecha_reporte_hasta = reajuste_.hasta;
        txtMMO->setText(formatear_numero(reajuste_.saldo_mo, empresa().formato_numero));
        txtMCF->setText(formatear_numero(reajuste_.saldo_cf, empresa().formato_numero));
    } else {
        reajuste_.desde = desde;
        reajuste_.hasta = hasta;
    }
    if (!reajuste_.aviso.isEmpty()) {
        mostrar_advertencia(reajuste_.aviso);
        return;
    }
    for (const FilaReajusteProduccion& f : reajuste_.filas) {
        const int r = h.filas() + 1;
        h.escribir_texto(1, r, f.cuenta);
        h.escribir_texto(2, r, f.descripcion);
        const double valores[] = {f.cantidad, f.monto, f.porcentaje, f.ajuste, f.ajuste_mo, f.ajuste_cf};
        for (int c = 3; c <= 8; ++c) {
            h.escribir_numero(c, r, valores[c - 3]);
            h.set_formato(c, r, QStringLiteral("#,##0.000"));
        }
    }
    fpReporte->aplicar_estructura();
}

void FrmRCCont::procesar() {
    if (!permiso_escritura(menu_codigo_actual(), 2)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    // The grid's rows, for the period held in the shared report dates (this form's last
    // evaluation, or another report's when it has made none: the entry is then its header
    // alone). Only when no report has set them is there no date to give the entry, which would
    // be stored without one.
    Reajuste r = reajuste_;
    r.desde = traspaso().fecha_reporte;
    r.hasta = traspaso().fecha_reporte_hasta;
    if (!r.desde.isValid() || !r.hasta.isValid()) {
        mostrar_advertencia(QStringLiteral("No hay información que ajustar"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma registrar en ajuste?"))) return;
    try {
        contabilizar_reajuste(r);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso completado con Éxito!!!"));
    accept();
}

}  // namespace morvel
