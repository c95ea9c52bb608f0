#include "production/frm_lista_mo.h"

#include "core/contexto_menu.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/db/conexion.h"
#include "core/traspaso_produccion.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "production/mano_obra.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace morvel {

namespace {

const QStringList kColumnas{QStringLiteral("Sel"),        QStringLiteral("ID"),          QStringLiteral("Status"),
                            QStringLiteral("Fecha"),      QStringLiteral("Trabajador"),  QStringLiteral("Nombre"),
                            QStringLiteral("Recurso"),    QStringLiteral("Descripción"), QStringLiteral("Producidas"),
                            QStringLiteral("Desviadas"),  QString(),                     QString(),
                            QString()};

}  // namespace

FrmListaMO::FrmListaMO(QWidget* padre)
    : ListaProduccion(QStringLiteral("FrmListaMO"), QStringLiteral("Mano de Obra Diaria"), kColumnas, 2, padre) {
    ChkTodos = new QCheckBox(QStringLiteral("Marcar Todos"), fraSeleccion);
    ChkTodos->setObjectName(QStringLiteral("ChkTodos"));
    cmdProcesar = new QPushButton(QStringLiteral("Procesar"), fraSeleccion);
    cmdProcesar->setObjectName(QStringLiteral("cmdProcesar"));
    cmbAlmacen = new QComboBox(fraSeleccion);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    cmbAlmacen2 = new QComboBox(fraSeleccion);
    cmbAlmacen2->setObjectName(QStringLiteral("cmbAlmacen2"));
    const QString tip = QStringLiteral("Almacén utilizado para los productos que no tienen uno seleccionado");
    cmbAlmacen->setToolTip(tip);
    cmbAlmacen2->setToolTip(tip);
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 1);
    llenar_combo_almacenes(cmbAlmacen2, QStringLiteral("(Seleccione)"), 0);
    QGridLayout* g = capa_filtros();
    g->addWidget(ChkTodos, 1, 4, 1, 3);
    // "Procesar" and the two warehouses in their own frame
    auto* fraAlmacen = new QGroupBox(QStringLiteral("Seleccione Almacén"), fraSeleccion);
    fraAlmacen->setObjectName(QStringLiteral("fraAlmacen"));
    auto* ga = new QGridLayout(fraAlmacen);
    ga->addWidget(new QLabel(QStringLiteral("Productos Terminados"), fraAlmacen), 0, 0);
    ga->addWidget(cmbAlmacen, 0, 1, 1, 3);
    ga->addWidget(new QLabel(QStringLiteral("Productos Defectuosos"), fraAlmacen), 1, 0);
    ga->addWidget(cmbAlmacen2, 1, 1, 1, 3);
    ga->addWidget(cmdProcesar, 0, 4, 2, 1);
    g->addWidget(fraAlmacen, 2, 0, 2, 7);
    connect(cmdProcesar, &QPushButton::clicked, this, &FrmListaMO::procesar);
    connect(ChkTodos, &QCheckBox::clicked, this, [this](bool b) { marcar_todos(b); });
    connect(fpLista->modelo(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& a, const QModelIndex& b) {
                if (a.column() == 0)
                    for (int r = a.row(); r <= b.row(); ++r) marca_cambiada(r + 1);
            });
    formato_columnas();
    fpLista->aplicar_estructura();
}

void FrmListaMO::formato_columnas() {
    Hoja& h = lista();
    // 0: the sheet's default width.
    const double anchos[] = {7.12, 0, 0, 8.33, 8.25, 37.75, 10.5, 34.1, 12.25, 11.08};
    for (int c = 1; c <= 10; ++c)
        if (anchos[c - 1] > 0) h.set_ancho_columna(c, anchos[c - 1]);
    for (int c = 11; c <= 13; ++c) h.ocultar_columna(c);
}

void FrmListaMO::llenar_lista() {
    Hoja& h = lista();
    formato_columnas();
    // each record is shown as it is read: a failure part way keeps the rows before it
    leer_mano_obra(desde(), hasta(), {}, [&](const FilaManoObra& f) {
        const int r = agregar_fila();
        h.escribir_casilla(1, r, false);
        h.escribir_texto(2, r, QString::number(f.mo_id));
        h.escribir_texto(3, r, f.mo_status);
        h.escribir_fecha(4, r, f.mo_fecha);
        h.set_formato(4, r, QStringLiteral("dd/mm/yyyy"));
        h.escribir_texto(5, r, QString::number(f.mo_trab));
        h.escribir_texto(6, r, f.trabajador);
        h.escribir_texto(7, r, f.mo_maq.isNull() ? QString() : f.mo_maq.toString());
        h.escribir_texto(8, r, f.maquina);
        h.escribir_numero(9, r, f.mo_cp);
        h.set_formato(9, r, QStringLiteral("#,##0.00"));
        h.escribir_numero(10, r, f.mo_cd);
        h.set_formato(10, r, QStringLiteral("#,##0.00"));
        h.escribir_numero(11, r, f.mo_trab);
        h.escribir_texto(12, r, f.mo_lote);
        if (f.mo_vcto.isValid()) h.escribir_fecha(13, r, f.mo_vcto);
        for (int c = 2; c <= 13; ++c) h.set_bloqueada(c, r, true);
    });
}

void FrmListaMO::llenar_impresion(Hoja& hoja) {
    contexto_menu().titulo_reporte = QStringLiteral("Reporte de Mano de Obra ");
    // the hourglass while the rows are written, back to normal after them or a failure
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto normal = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    llenar_impresion_mano_obra(hoja, leer_mano_obra(desde(), hasta(), estado()), hoy());
}

void FrmListaMO::abrir_fila(int fila) {
    traspaso_produccion().mano_obra_modo = fila == 1 ? 0 : lista().texto(2, fila).toInt();
    if (abrir_formulario_produccion(QStringLiteral("FrmManoObra"))) VerReporte();
}

bool FrmListaMO::validar() const {
    Hoja& h = const_cast<FrmListaMO*>(this)->lista();
    for (int r = 2; r <= h.filas(); ++r)
        if (h.dato(1, r).toBool()) return true;
    return false;
}

bool FrmListaMO::defectuoso() const {
    Hoja& h = const_cast<FrmListaMO*>(this)->lista();
    for (int r = 2; r <= h.filas(); ++r)
        if (h.numero(10, r) > 0) return true;
    return false;
}

void FrmListaMO::procesar() {
    if (!validar()) {
        mostrar_advertencia(QStringLiteral("Debe marcar al menos un registro para procesar"));
        return;
    }
    Hoja& h = lista();
    std::vector<int> ids;
    for (int r = 2; r <= h.filas(); ++r)
        if (h.dato(1, r).toBool() && h.texto(3, r) == QLatin1String("PENDIENTE")) ids.push_back(h.texto(2, r).toInt());
    if (ids.empty()) {
        mostrar_advertencia(QStringLiteral("Solo se procesan los registros con status PENDIENTE"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma procesar los registros marcados?"))) return;
    int procesados = 0;
    try {
        procesados = procesar_mano_obra(ids, cmbAlmacen->currentData().toInt(), cmbAlmacen2->currentData().toInt());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Registros procesados: ") + QString::number(procesados));
    VerReporte();
}

void FrmListaMO::marcar_todos(bool marcar) {
    Hoja& h = lista();
    marcando_todos_ = true;
    for (int r = 2; r <= h.filas(); ++r) h.escribir_casilla(1, r, marcar);
    fpLista->modelo()->actualizar();  // the marks reach the view now, while every status may be marked
    marcando_todos_ = false;
}

void FrmListaMO::marca_cambiada(int fila) {
    // Only pending records are marked one by one.
    Hoja& h = lista();
    if (marcando_todos_) return;
    if (fila >= 2 && h.dato(1, fila).toBool() && h.texto(3, fila) != QLatin1String("PENDIENTE")) h.escribir_casilla(1, fila, false);
}

}  // namespace morvel
