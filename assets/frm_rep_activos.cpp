#include "assets/frm_rep_activos.h"

#include "assets/reporte_activos.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <cmath>

namespace morvel {

namespace {

VarianteReporte variante_rep_activos() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepActivos");
    v.titulo = QStringLiteral("Activos Fijos");
    v.modulo = QStringLiteral("Compras");
    v.fechas = true;
    v.fechas_vacias = true;
    v.etiqueta_desde = QStringLiteral("Período:");
    v.etiqueta_hasta = QString();
    v.desde_inicial = FechaInicial::Vacia;
    v.hasta_inicial = FechaInicial::Vacia;
    v.desde_ofrecida = FechaOfrecida::PrimeroDelMes;
    v.hasta_ofrecida = FechaOfrecida::Hoy;
    v.margenes = MargenesImpresion{100, 100, 100, 1000};
    v.auditoria_entrada = true;
    return v;
}

}  // namespace

FrmRepActivos::FrmRepActivos(QWidget* padre)
    : MarcoReporte(variante_rep_activos(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbGrupoAF = new QComboBox(this);
    cmbGrupoAF->setObjectName(QStringLiteral("cmbGrupoAF"));
    cmbAct = new QComboBox(this);
    cmbAct->setObjectName(QStringLiteral("cmbAct"));
    auto casilla = [this](const char* nombre, const QString& texto) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    chkContab = casilla("chkContab", QStringLiteral("Contabilizado"));
    chkTodos = casilla("chkTodos", QStringLiteral("Todos"));
    chkDepreciado = casilla("chkDepreciado", QStringLiteral("Solo Depreciado"));
    chkresumen = casilla("chkresumen", QStringLiteral("Resumido"));
    txtDecimal = new QLineEdit(QStringLiteral("2"), this);
    txtDecimal->setObjectName(QStringLiteral("txtDecimal"));
    agregar_filtro(QStringLiteral("Grupo"), cmbGrupoAF);
    agregar_filtro(QStringLiteral("Activos"), cmbAct);
    agregar_filtro(QString(), chkContab);
    agregar_filtro(QString(), chkTodos);
    agregar_filtro(QString(), chkDepreciado);
    agregar_filtro(QString(), chkresumen);
    agregar_filtro(QStringLiteral("Decimales"), txtDecimal);
    connect(cmbGrupoAF, &QComboBox::currentIndexChanged, this, [this] { cargar_activos_reporte(cmbGrupoAF->currentData().toInt()); });
    terminar_carga();
    cargar_grupos_reporte_activos();
}

void FrmRepActivos::cargar_grupos_reporte_activos() {
    cmbGrupoAF->blockSignals(true);
    cmbGrupoAF->clear();
    cmbGrupoAF->addItem(QStringLiteral("(Todos)"), -1);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT act_id, act_Des FROM grupo_activo_fijo"));
        for (; !rs.eof(); rs.siguiente()) cmbGrupoAF->addItem(rs.texto(QStringLiteral("act_Des")), rs.entero(QStringLiteral("act_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbGrupoAF->blockSignals(false);
    cmbGrupoAF->setCurrentIndex(0);
    cargar_activos_reporte(-1);
}

void FrmRepActivos::cargar_activos_reporte(int grupo) {
    cmbAct->clear();
    cmbAct->addItem(QStringLiteral("(Todos)"), -1);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT af_art, af_des, af_gaf FROM activo_fijo WHERE af_gaf = ?"), {grupo});
        for (; !rs.eof(); rs.siguiente())
            cmbAct->addItem(rs.texto(QStringLiteral("af_art")) + u' ' + rs.texto(QStringLiteral("af_des")), rs.entero(QStringLiteral("af_gaf")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbAct->setCurrentIndex(0);
}

void FrmRepActivos::llenar(Hoja& h) {
    // the build's audit row comes first, so a build that then fails has it too
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle() + QLatin1Char(' ') + cmbGrupoAF->currentText() + QStringLiteral(" / ") +
                            cmbAct->currentText(),
                        this);
    txtDecimal->setText(normalizar_decimales(txtDecimal->text()));
    FiltroReporteActivos f;
    f.desde = desde();
    f.hasta = hasta();
    f.titulo = titulo_reporte_activos(f.desde, f.hasta, hoy());
    f.grupo = cmbGrupoAF->currentIndex() <= 0 ? -1 : cmbGrupoAF->currentData().toInt();
    if (f.grupo >= 0 && cmbAct->currentIndex() > 0) f.activo = cmbAct->currentText().section(u' ', 0, 0).trimmed();
    f.contabilizado = chkContab->isChecked();
    f.todos = chkTodos->isChecked();
    f.solo_depreciado = chkDepreciado->isChecked();
    f.decimales = int(std::nearbyint(txtDecimal->text().replace(u',', u'.').toDouble()));
    if (chkresumen->isChecked())
        generar_reporte_activos_resumido(conexion(), h, f);
    else
        generar_reporte_activos_detallado(conexion(), h, f);
}

}  // namespace morvel
