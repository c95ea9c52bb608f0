#include "reports/contabilidad/frm_rep_cc.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/contabilidad/filtros_contables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

namespace morvel {

namespace {

VarianteReporte variante_cc() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRepCC");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Resumen Centro de Costos");
    v.modulo = QStringLiteral("Contabilidad");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.margenes = MargenesImpresion{100, 100, 50, 1000};
    v.filas_iniciales = 5;
    v.titulo_inicial = QStringLiteral("Centro de Costos");
    v.columnas_direccion = 2;
    return v;
}

}  // namespace

FrmRepCC::FrmRepCC(QWidget* padre) : MarcoReporte(variante_cc(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbCC = new QComboBox(this);
    cmbCC->setObjectName(QStringLiteral("cmbCC"));
    chkObras = casilla_reporte(this, "chkObras", QStringLiteral("Incluir Obras"));
    cmbObras = new QComboBox(this);
    cmbObras->setObjectName(QStringLiteral("cmbObras"));
    chkResumen = casilla_reporte(this, "chkResumen", QStringLiteral("Resumido"));
    agregar_filtro(QStringLiteral("Centro de Costos"), cmbCC);
    agregar_filtro(QString(), fila_reporte(this, {chkObras, cmbObras, chkResumen}));
    cmbObras->addItem(QStringLiteral("(Seleccione)"), 0);
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT obr_id, obr_des FROM obras ORDER BY obr_des"));
        for (; !rs.eof(); rs.siguiente()) cmbObras->addItem(rs.texto(QStringLiteral("obr_des")), rs.entero(QStringLiteral("obr_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbObras->setCurrentIndex(0);
    combo_cc();
    terminar_carga();
    letra_resumen_centros_costo(hoja());
}

void FrmRepCC::combo_cc() {
    cmbCC->clear();
    cmbCC->addItem(QStringLiteral("(Todos)"), 0);
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT c.cc_id, c.descripcion, t.descripcion AS tipo FROM centro_costo c "
                                            "INNER JOIN tipo_centro_costo t ON t.tcc_id = c.tcc_id ORDER BY c.cc_id"));
        for (; !rs.eof(); rs.siguiente())
            cmbCC->addItem(rs.texto(QStringLiteral("descripcion")) + QStringLiteral(" - ") + rs.texto(QStringLiteral("tipo")),
                           rs.entero(QStringLiteral("cc_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbCC->setCurrentIndex(0);
}

OpcionesCentroCosto FrmRepCC::opciones() const {
    OpcionesCentroCosto o;
    o.desde = DTPDesde->date();
    o.hasta = DTPHasta->date();
    o.centro_costo = cmbCC->currentData().toInt();
    o.obras = chkObras->isChecked();
    o.obra = o.obras ? cmbObras->currentData().toInt() : 0;
    o.resumido = chkResumen->isChecked();
    return o;
}

void FrmRepCC::llenar(Hoja& h) { generar_resumen_centros_costo(conexion(), h, opciones(), [this] { return avanzar(); }); }

}  // namespace morvel
