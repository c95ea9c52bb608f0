#include "reports/ventas/frm_vtas_semanales.h"

#include "core/db/conexion.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/ui/eventos_usuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("Comision");

VarianteReporte variante_semanales() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmVtasSemanales");
    v.titulo = QStringLiteral("Ventas Semanales");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.fechas = true;
    v.una_fecha = true;
    v.etiqueta_desde = QStringLiteral("A partir de:");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.etiqueta_empresa = false;  // the sheet fills the window; no company label
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

}  // namespace

FrmVtasSemanales::FrmVtasSemanales(QWidget* padre)
    : MarcoReporte(variante_semanales(), [this](MarcoReporte&, Hoja& h) {
          vendedores_ = generar_ventas_semanales(conexion(), h, opciones(), [this] { return avanzar(); });
      }, padre) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Seleccione"));
    auto casilla = [this](const char* nombre, const QString& texto, const QString& clave) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nombre));
        if (!clave.isEmpty()) {
            c->setChecked(leer_ajuste(kApp, kSeccion, clave, QStringLiteral("0")).toString().trimmed() == QStringLiteral("1"));
            connect(c, &QCheckBox::clicked, this, [clave](bool v) { guardar_ajuste(kApp, kSeccion, clave, v ? QStringLiteral("1") : QStringLiteral("0")); });
        }
        agregar_filtro(QString(), c);
        return c;
    };
    chkResumen = casilla("chkResumen", QStringLiteral("Resumido"), QString());
    ChkSemana = casilla("ChkSemana", QStringLiteral("Solo Semanas del Mes"), QStringLiteral("cSem"));
    txtDias = new QLineEdit(QStringLiteral("5"), this);
    txtDias->setObjectName(QStringLiteral("txtDias"));
    agregar_filtro(QStringLiteral("Semanas:"), txtDias);
    cmbCobrador = new QComboBox(this);
    cmbCobrador->setObjectName(QStringLiteral("cmbCobrador"));
    agregar_filtro(QStringLiteral("Cobrador:"), cmbCobrador);
    cmbVendedor = new QComboBox(this);
    cmbVendedor->setObjectName(QStringLiteral("cmbVendedor"));
    agregar_filtro(QStringLiteral("Vendedor:"), cmbVendedor);
    chkRet = casilla("chkRet", QStringLiteral("Incluir Retenciones"), QStringLiteral("cRet"));
    chkIva = casilla("chkIva", QStringLiteral("Incluir IVA"), QStringLiteral("cIva"));
    const Sesion& s = sesion();
    for (auto [combo, rol] : {std::pair{cmbVendedor, "vendedor"}, std::pair{cmbCobrador, "cobrador"}}) {
        try {
            cargar_combo(QStringLiteral("(Seleccione)"), combo,
                         QStringLiteral("SELECT id_trabajador, %1nombre%2apellido%3 FROM trabajador WHERE %4 <> 0")
                             .arg(s.dialecto_concat_abre, s.dialecto_concat_separador, s.dialecto_concat_cierra, QString::fromLatin1(rol)));
        } catch (const std::exception&) {
        }
        if (combo->count() == 0) combo->addItem(QStringLiteral("(Seleccione)"));
        combo->setCurrentIndex(0);
    }
    terminar_carga();
    contar_semanas_mes();
    connect(DTPDesde, &QDateEdit::dateChanged, this, [this] { contar_semanas_mes(); });
    // a click on the picker counts them again too, over what the user typed
    al_pulsar_fecha(DTPDesde, [this] { contar_semanas_mes(); });
}

void FrmVtasSemanales::contar_semanas_mes() {
    if (const auto d = desde()) txtDias->setText(QString::number(morvel::contar_semanas_mes(*d)));
}

OpcionesVentasSemanales FrmVtasSemanales::opciones() {
    bool ok = false;
    int n = txtDias->text().trimmed().toInt(&ok);
    if (!ok) {
        txtDias->setText(QStringLiteral("5"));
        n = 5;
    }
    OpcionesVentasSemanales o;
    o.desde = desde().value_or(QDate::currentDate());
    o.semanas = n;
    o.solo_mes = ChkSemana->isChecked();
    o.resumido = chkResumen->isChecked();
    o.vendedor = cmbVendedor->currentIndex() > 0 ? valor_oculto_combo(cmbVendedor->currentText()).toInt() : 0;
    o.iva = chkIva->isChecked();
    o.retenciones = chkRet->isChecked();
    return o;
}

}  // namespace morvel
