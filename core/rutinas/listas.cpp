#include "core/rutinas/listas.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/ui/pasos_carga.h"
#include "core/valores.h"
#include "core/hoja/hoja.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/estilo.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/numeros.h"

#include <QAbstractButton>
#include <QIcon>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolBar>
#include <QTreeWidget>

namespace morvel {

namespace {

// Adds an item without letting the combo select it on its own.
void agregar_sin_seleccionar(QComboBox* combo, const QString& texto, const QVariant& dato = {}) {
    const int antes = combo->currentIndex();
    combo->addItem(texto, dato);
    if (antes < 0 && combo->currentIndex() >= 0) combo->setCurrentIndex(-1);
}

// Keeps a combo of padded items from sizing itself to their 500 blanks.
void tamano_razonable(QComboBox* combo) {
    ajustar_lista_combo(combo);
    if (combo->sizeAdjustPolicy() != QComboBox::AdjustToMinimumContentsLengthWithIcon) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (combo->minimumContentsLength() == 0) combo->setMinimumContentsLength(20);
    }
}

QString prefijo_tabla(const QString& tabla) { return tabla.left(3).toLower(); }

// A filler's failure: the warning box, or a plain box under the program's name.
void avisar_falla(TipoMensaje caja, const QString& texto) {
    if (caja == TipoMensaje::Sencillo)
        ui().mensaje(caja, QCoreApplication::applicationName(), texto);
    else
        mostrar_advertencia(QString(), texto);
}

}  // namespace

QString item_combo_relleno(const QString& visible, const QString& oculto) {
    return visible + QString(500, QLatin1Char(' ')) + oculto;
}

QString valor_oculto_combo(const QString& texto_item, int caracteres) { return texto_item.right(caracteres).trimmed(); }

QString valor_visible_combo(const QString& texto_item, int caracteres) { return texto_item.left(caracteres).trimmed(); }

void cargar_combo(const QString& primer_item, QComboBox* combo, const QString& sql, TipoMensaje caja_falla) {
    combo->setEnabled(true);
    combo->clear();
    tamano_razonable(combo);
    try {
        if (!primer_item.isEmpty()) combo->addItem(primer_item);
        Recordset rs;
        rs.abrir(sql);
        for (; !rs.eof(); rs.siguiente())
            agregar_sin_seleccionar(combo, item_combo_relleno(a_texto(rs.campo(1)), a_texto(rs.campo(0))).trimmed());
        combo->setCurrentIndex(primer_item.isEmpty() ? -1 : 0);
    } catch (const ErrorBD& e) {
        avisar_falla(caja_falla, e.mensaje());
    }
}

void asignar_texto_combo(QComboBox* combo, const QString& sql, const QVariantList& valores, TipoMensaje caja_falla) {
    try {
        Recordset rs;
        rs.abrir(sql, valores);
        if (rs.eof()) return;
        const QString texto = item_combo_relleno(a_texto(rs.campo(1)), a_texto(rs.campo(0)));
        const int i = combo->findText(texto.trimmed(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0) combo->setCurrentIndex(i);
        else if (combo->isEditable()) combo->setEditText(texto);
        else throw ErrorBD(kValorNoValido);
    } catch (const ErrorBD& e) {
        avisar_falla(caja_falla, e.mensaje());
    }
}

void cargar_combo_itemdata(QComboBox* combo, const QString& tabla, const QString& primer_item) {
    try {
        combo->clear();
        if (!primer_item.isEmpty()) combo->addItem(primer_item, 0);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM ") + tabla);
        for (; !rs.eof(); rs.siguiente()) agregar_sin_seleccionar(combo, a_texto(rs.campo(1)), a_entero(rs.campo(0)));
        combo->setCurrentIndex(primer_item.isEmpty() ? -1 : 0);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void cargar_tipos_pago(QComboBox* combo) {
    combo->clear();
    agregar_sin_seleccionar(combo, QString());
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("Select tp_id,tp_descripcion from tipo_pago"));
        for (; !rs.eof(); rs.siguiente()) agregar_sin_seleccionar(combo, rs.texto(QStringLiteral("tp_descripcion")), rs.entero(QStringLiteral("tp_id")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    combo->setCurrentIndex(-1);
}

void cargar_anios_asientos(QComboBox* combo) {
    const QString actual = QString::number(hoy().year());
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("Select distinct(year(as_fecha)) as anios from enc_asiento"));
        combo->clear();
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant a = rs.campo(QStringLiteral("anios"));
            if (a.isNull()) continue;
            const QString t = QString::number(a_entero(a));
            if (t != actual) agregar_sin_seleccionar(combo, t);
        }
        rs.cerrar();
        combo->addItem(actual);
        combo->setCurrentIndex(combo->count() - 1);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void cargar_modulos_contables(QComboBox* combo, int tipo) {
    if (tipo == 1) agregar_sin_seleccionar(combo, QStringLiteral("(Todos)"));
    else if (tipo == 2) agregar_sin_seleccionar(combo, QStringLiteral("Seleccione el Módulo"));
    for (const char* m : {"Contabilidad", "Ventas", "Compras", "Bancos Ingresos", "Bancos Egresos", "Conceptos Especiales",
                          "Depreciación", "Cierre", "Nóminas", "Almacenes"})
        agregar_sin_seleccionar(combo, QString::fromUtf8(m));
}

void cargar_combo_estatus_produccion(QComboBox* combo) {
    for (const char* m : {"(Seleccione)", "PENDIENTE", "CANCELADO", "ANULADO", "APROBADO", "PROCESADO"}) combo->addItem(QString::fromUtf8(m));
    combo->setCurrentIndex(0);
}

void cargar_combo_estatus_cirugia(QComboBox* combo) {
    for (const char* m : {"(Seleccione)", "PENDIENTE", "PROGRAMADA", "RE-PROGRAMADA", "ANULADO"}) combo->addItem(QString::fromUtf8(m));
    combo->setCurrentIndex(0);
}

int obtener_itemdata_seleccionado(QComboBox* combo) {
    const int i = combo->currentIndex();
    return i < 0 ? -1 : combo->itemData(i).toInt();
}

void copiar_fechas_periodo_combo(QComboBox* combo, QDateEdit* fecha1, QDateEdit* fecha2) {
    if (combo->count() < 1) return;
    const QString t = combo->currentText().trimmed();
    const QDate d1 = QDate::fromString(t.left(10), QStringLiteral("dd/MM/yyyy"));
    const QDate d2 = QDate::fromString(t.right(10), QStringLiteral("dd/MM/yyyy"));
    if (d1.isValid()) fecha1->setDate(d1);
    if (d2.isValid()) fecha2->setDate(d2);
}

void autocompletar_combo(QComboBox* combo, int codigo_tecla) {
    if (codigo_tecla < 48 || codigo_tecla > 90) return;
    if (!combo->isEditable() || !combo->lineEdit()) return;
    const QString escrito = combo->lineEdit()->text();
    const int i = combo->findText(escrito, Qt::MatchStartsWith);
    if (i < 0) return;
    const int largo = int(escrito.size());
    combo->setCurrentIndex(i);
    const QString texto = combo->itemText(i);
    combo->setEditText(texto);
    combo->lineEdit()->setSelection(largo, int(texto.size()) - largo);
}

void alternar_botones_toolbar(QToolBar* barra, bool habilitado) {
    QList<QAction*> botones;
    for (QAction* a : barra->actions())
        if (!a->isSeparator()) botones << a;
    if (botones.size() > 0) botones[0]->setEnabled(habilitado);
    if (botones.size() > 1) botones[1]->setEnabled(!habilitado);
}

int contar_items_marcados(QTreeWidget* lista) {
    int n = 0;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->checkState(0) == Qt::Checked) {
            ++n;
            traspaso().cantidad_marcados = i + 1;
        }
    return n;
}

bool esta_lista_sin_marcas(QTreeWidget* lista) {
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->checkState(0) == Qt::Checked) return false;
    return true;
}

int buscar_en_listview(QTreeWidget* lista, const QString& texto, int columna, bool exacto) {
    int inicio = 0;
    const QList<QTreeWidgetItem*> sel = lista->selectedItems();
    if (!sel.isEmpty()) inicio = lista->indexOfTopLevelItem(sel.first()) + 1;
    int encontrado = 0;
    for (int i = inicio; i < lista->topLevelItemCount(); ++i) {
        const QString v = lista->topLevelItem(i)->text(columna);
        const bool coincide = exacto ? v.compare(texto, Qt::CaseInsensitive) == 0 : v.contains(texto, Qt::CaseInsensitive);
        if (coincide) {
            lista->scrollToItem(lista->topLevelItem(i));
            encontrado = i + 1;
            break;
        }
    }
    lista->clearSelection();
    lista->setCurrentItem(nullptr);
    return encontrado;
}

void asignar_subitem_lista(QTreeWidget* lista, int item, int columna, const QString& texto) {
    if (QTreeWidgetItem* it = lista->topLevelItem(item - 1)) it->setText(columna, texto);
}

void cargar_ubicaciones_celda(int fila, int columna, Hoja& grilla, int almacen) {
    try {
        grilla.set_celda_actual(columna, fila);
        QString lista = QStringLiteral("\t");
        grilla.set_lista(columna, fila, lista);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM ubicacion WHERE id_almacen = ?"),
                 {almacen < 1 ? traspaso().almacen_actual : almacen});
        for (; !rs.eof(); rs.siguiente()) lista += rs.texto(QStringLiteral("descripcion")) + QLatin1Char('\t');
        grilla.set_lista(columna, fila, lista);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void cargar_lista_unidades_celda(int fila, int columna, Hoja& grilla) {
    try {
        grilla.set_celda_actual(columna, fila);
        QString lista = QStringLiteral("\t");
        grilla.set_lista(columna, fila, lista);
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT uni_des FROM unidad"));
        for (; !rs.eof(); rs.siguiente()) lista += rs.texto(QStringLiteral("uni_des")) + QLatin1Char('\t');
        grilla.set_lista(columna, fila, lista);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

QString buscar_descripcion_por_id(int id, const QString& tabla) {
    const QString p = prefijo_tabla(tabla);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT %1_des FROM %2 WHERE %1_id = ?").arg(p, tabla), {id});
        if (rs.eof()) return QString();
        const QVariant d = rs.campo(0);
        if (d.isNull()) {
            mostrar_advertencia(QString(), texto_uso_no_valido_null());
            return QString();
        }
        return d.toString();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return QString();
    }
}

int buscar_id_por_descripcion(const QString& texto, const QString& tabla) {
    const QString p = prefijo_tabla(tabla);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT %1_id FROM %2 WHERE %1_des = ?").arg(p, tabla), {texto});
        if (rs.eof()) return 0;
        const QVariant d = rs.campo(0);
        if (d.isNull()) {
            mostrar_advertencia(QString(), texto_uso_no_valido_null());
            return 0;
        }
        return a_entero(d);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return 0;
    }
}

QString descripcion_por_prefijo(int id, const QString& tabla) {
    const QString p = prefijo_tabla(tabla);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT %1_des FROM %2 WHERE %1_id = ?").arg(p, tabla), {id});
    return rs.eof() ? QString() : a_texto(rs.campo(0));
}

void cargar_marcas_articulos(QComboBox* combo, const QString& primer_item) {
    combo->clear();
    if (!primer_item.isEmpty()) combo->addItem(primer_item);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT DISTINCT marca FROM articulos ORDER BY marca"));
    for (; !rs.eof(); rs.siguiente()) {
        const QString m = rs.texto(QStringLiteral("marca"));
        if (!m.trimmed().isEmpty()) combo->addItem(m);
    }
    combo->setCurrentIndex(primer_item.isEmpty() ? -1 : 0);
}

void cargar_anios_documentos(QComboBox* combo) {
    const QString actual = QString::number(hoy().year());
    auto mostrar_actual = [&] {
        const int i = combo->findText(actual);
        if (i >= 0) combo->setCurrentIndex(i);
        else if (combo->isEditable()) combo->setEditText(actual);
        else {
            combo->setCurrentIndex(-1);
            combo->setPlaceholderText(actual);
        }
    };
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT YEAR(fecha_emision) AS anio FROM encventa UNION "
                                "SELECT YEAR(fecha_emision) AS anio FROM enccompra ORDER BY 1"));
        combo->clear();
        for (; !rs.eof(); rs.siguiente()) {
            const QVariant a = rs.campo(0);
            if (!a.isNull()) agregar_sin_seleccionar(combo, QString::number(a_entero(a)));
        }
        mostrar_actual();
    } catch (const ErrorBD&) {
        combo->addItem(actual);
        mostrar_actual();
    }
}

void asignar_imagen_boton(QAbstractButton* boton, int posicion) {
    if (!boton) return;
    const QIcon imagen = imagen_cv(posicion);
    if (!imagen.isNull()) boton->setIcon(imagen);
}

void fijar_obra_en_combo(QComboBox* combo, int obra) {
    cargar_combo(QString(), combo, QStringLiteral("SELECT obr_id, obr_des FROM obras WHERE obr_id = %1").arg(obra));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    combo->setEnabled(false);
}

QVariant elegir_en_lista_seleccion(int modo, const QVariant& actual) {
    Traspaso& t = traspaso();
    t.valor_seleccionado = actual;
    t.lista_seleccion_modo = modo;
    if (!formulario_registrado(QStringLiteral("FrmvMaq"))) return {};
    mostrar_formulario_modal(formulario(QStringLiteral("FrmvMaq")));
    return t.valor_seleccionado;
}

std::optional<int> elegir_obra_documento() {
    const QVariant v = elegir_en_lista_seleccion(9, QString());
    if (v.isNull() || a_texto(v).isEmpty()) return std::nullopt;
    if (ui().pregunta(sesion().titulo_decision, QStringLiteral("¿Confirma actualizar la obra?")) != Respuesta::Si) return std::nullopt;
    return a_entero(v);
}

}  // namespace morvel
