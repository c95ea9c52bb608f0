#include "reports/contabilidad/frm_rpsto_gto.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "reports/contabilidad/filtros_contables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace morvel {

namespace {

VarianteReporte variante_rpsto_gto() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmRpstoxGto");
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    v.titulo = QStringLiteral("Presupuesto por Gastos");
    v.modulo = QStringLiteral("Contabilidad");
    return v;
}

QComboBox* lista(QWidget* p, const char* nombre) {
    auto* c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

void llenar_lista(QComboBox* combo, const QString& primero, const QString& sql, const QVariantList& v = {}) {
    combo->clear();
    combo->addItem(primero, 0);
    try {
        Recordset rs;
        rs.abrir(conexion(), sql, v);
        for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.campo(1).toString(), rs.campo(0).toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(0);
}

}  // namespace

FrmRpstoxGto::FrmRpstoxGto(QWidget* padre)
    : MarcoReporte(variante_rpsto_gto(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbCC = lista(this, "cmbCC");
    cmbPartida = lista(this, "cmbPartida");
    cmbAnio = lista(this, "cmbAnio");
    cmbMes = lista(this, "cmbMes");
    chkInv = casilla_reporte(this, "chkInv", QStringLiteral("Incluir porcentaje"));
    cmbcalculos = lista(this, "cmbcalculos");
    cmbcalculos->addItems({QStringLiteral("Administrativo"), QStringLiteral("Contable")});
    cmbMes->addItems({QStringLiteral("(Todos)"), QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"),
                      QStringLiteral("Abril"), QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"),
                      QStringLiteral("Agosto"), QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"),
                      QStringLiteral("Diciembre")});
    agregar_filtro(QStringLiteral("Centro Costo:"), cmbCC);
    agregar_filtro(QStringLiteral("Partida:"), cmbPartida);
    agregar_filtro(QStringLiteral("Año:"), fila_reporte(this, {cmbAnio, new QLabel(QStringLiteral("Mes:"), this), cmbMes, chkInv}));
    agregar_filtro(QStringLiteral("Cálculos:"), cmbcalculos);
    llenar_lista(cmbCC, QStringLiteral("(Todos)"), QStringLiteral("SELECT tcc_id, descripcion FROM tipo_centro_costo ORDER BY tcc_id"));
    cargar_partidas();
    connect(cmbCC, &QComboBox::activated, this, [this] { cargar_partidas(); });
    cmbAnio->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(conexion(), QStringLiteral("SELECT fecha_inicio FROM trab_nomina WHERE fecha_inicio IS NOT NULL GROUP BY fecha_inicio"));
        QList<int> anios;
        for (; !rs.eof(); rs.siguiente()) {
            const int a = rs.fecha(QStringLiteral("fecha_inicio")).year();
            if (!anios.contains(a)) anios << a;
        }
        std::sort(anios.begin(), anios.end());
        for (int a : anios) cmbAnio->addItem(QString::number(a));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbAnio->setCurrentIndex(0);
    cmbMes->setCurrentIndex(0);
    terminar_carga();
}

void FrmRpstoxGto::cargar_partidas() {
    const int tipo = cmbCC->currentData().toInt();
    if (tipo > 0)
        llenar_lista(cmbPartida, QStringLiteral("(Todos)"),
                     QStringLiteral("SELECT c.cc_id, c.descripcion FROM centro_costo c INNER JOIN tipo_centro_costo t ON t.tcc_id = c.tcc_id "
                                    "WHERE t.tcc_id = ? ORDER BY c.cc_id"),
                     {tipo});
    else
        llenar_lista(cmbPartida, QStringLiteral("(Todos)"),
                     QStringLiteral("SELECT c.cc_id, CONCAT(t.descripcion, ' / ', c.descripcion) FROM centro_costo c "
                                    "INNER JOIN tipo_centro_costo t ON t.tcc_id = c.tcc_id ORDER BY c.cc_id"));
}

void FrmRpstoxGto::llenar(Hoja& h) {
    // a refusal leaves the sheet as it was (unlocked rows stay unlocked)
    if (cmbAnio->currentIndex() <= 0) {
        rechazar(QStringLiteral("Debe especificar un año"));
        return;
    }
    if (cmbMes->currentIndex() <= 0) {
        rechazar(QStringLiteral("Debe especificar un mes"));
        return;
    }
    OpcionesPresupuestoGastos o;
    o.anio = cmbAnio->currentText().toInt();
    o.mes = cmbMes->currentIndex();
    o.tipo = cmbCC->currentData().toInt();
    o.centro_costo = cmbPartida->currentData().toInt();
    o.por_articulo = chkInv->isChecked();
    generar_presupuesto_gastos(conexion(), h, o, [this] { return avanzar(); });
}

}  // namespace morvel
