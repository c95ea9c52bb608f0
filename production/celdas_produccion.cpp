#include "production/celdas_produccion.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/hoja/hoja.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace morvel {

namespace {

constexpr int kOpciones = Qt::UserRole + 1;

class DelegadoOpciones : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const QStringList lista = i.data(kOpciones).toStringList();
        if (lista.isEmpty()) return QStyledItemDelegate::createEditor(padre, o, i);
        auto* c = new QComboBox(padre);
        c->addItems(lista);
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& i) const override {
        if (auto* c = qobject_cast<QComboBox*>(editor)) c->setCurrentText(i.data().toString());
        else QStyledItemDelegate::setEditorData(editor, i);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* m, const QModelIndex& i) const override {
        if (auto* c = qobject_cast<QComboBox*>(editor)) m->setData(i, c->currentText());
        else QStyledItemDelegate::setModelData(editor, m, i);
    }
};

}  // namespace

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
    if (item) item->setData(kOpciones, opciones);
}

QStringList opciones_de_celda(const QTableWidgetItem* item) { return item ? item->data(kOpciones).toStringList() : QStringList(); }

void usar_listas_en_celdas(QTableWidget* grilla) { grilla->setItemDelegate(new DelegadoOpciones(grilla)); }

void retener_celda_codigo(QTableWidget* grilla, int codigo) {
    QObject::connect(grilla, &QTableWidget::currentCellChanged, grilla, [grilla, codigo](int fila, int, int fila_antes, int columna_antes) {
        if (columna_antes != codigo || fila_antes < 0 || fila_antes >= grilla->rowCount() || fila == fila_antes - 1) return;
        if (fila == fila_antes && grilla->currentColumn() == codigo) return;
        const QTableWidgetItem* it = grilla->item(fila_antes, codigo);
        if (!it || it->text().trimmed().isEmpty()) grilla->setCurrentCell(fila_antes, codigo);
    });
}

}  // namespace morvel
