#include "production/celdas_produccion.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QTableWidget>

namespace morvel {

void llenar_combo_tipos_tarea(QComboBox* combo) {
    cargar_combo(QStringLiteral("(Seleccione)"), combo,
                 QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 2 ORDER BY cla_des"));
}

void editar_combo_tipos_tarea(QComboBox* combo) {
    Traspaso& t = traspaso();
    t.clasificacion_seleccionada = combo->currentText();
    t.tabla_codigos = QStringLiteral("Clasificacion");
    contexto_menu().tabla_codigos_modo = 0;
    t.tabla_codigos_largo = QStringLiteral("2");
    mostrar_formulario_por_nombre(QStringLiteral("FrmClasif"));
    try {
        llenar_combo_tipos_tarea(combo);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (!t.clasificacion_seleccionada.isEmpty()) {
        const int i = combo->findText(t.clasificacion_seleccionada);
        if (i >= 0) combo->setCurrentIndex(i);
    }
}

QStringList opciones_celda(const std::function<void(Hoja&)>& llenar) {
    Hoja h;
    h.set_columnas(1);
    h.set_filas(1);
    llenar(h);
    return h.lista(1, 1).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
}

void fijar_opciones_celda(QTableWidgetItem* item, const QStringList& opciones) {
    if (item) item->setData(kRolListaCelda, opciones);
}

QStringList opciones_de_celda(const QTableWidgetItem* item) { return item ? item->data(kRolListaCelda).toStringList() : QStringList(); }

void usar_listas_en_celdas(QTableWidget* grilla) { usar_delegado_celdas(grilla); }

void retener_celda_codigo(QTableWidget* grilla, int codigo) {
    QObject::connect(grilla, &QTableWidget::currentCellChanged, grilla, [grilla, codigo](int fila, int, int fila_antes, int columna_antes) {
        if (columna_antes != codigo || fila_antes < 0 || fila_antes >= grilla->rowCount() || fila == fila_antes - 1) return;
        if (fila == fila_antes && grilla->currentColumn() == codigo) return;
        const QTableWidgetItem* it = grilla->item(fila_antes, codigo);
        if (!it || it->text().trimmed().isEmpty()) grilla->setCurrentCell(fila_antes, codigo);
    });
}

}  // namespace morvel
