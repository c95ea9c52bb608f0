#include "purchases/lista_compras.h"

#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_impresion.h"
#include "core/hoja/hoja_vista.h"
#include "core/permisos.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/tipos_documento.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/consultas_costo.h"
#include "purchases/notas_recepcion.h"

#include <QApplication>
#include <QBrush>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QDateEdit>
#include <QTableWidget>
#include <QWidget>

namespace morvel {

namespace {
QString dmy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
const QDate kSinFecha(2000, 1, 1);

// Paints a cell, then the bottom border it gives.
class DelegadoBordeInferior : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QStyledItemDelegate::paint(p, o, i);
        const QVariant borde = i.data(kRolBordeInferior);
        if (!borde.isValid()) return;
        p->save();
        p->setPen(QPen(borde.value<QColor>(), 1, Qt::SolidLine));
        p->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
        p->restore();
    }
};
// A cell that holds a value and shows it as a text.
class CeldaValor : public QTableWidgetItem {
public:
    CeldaValor(const QVariant& valor, const QString& texto) : QTableWidgetItem(texto), valor_(valor) {}
    QTableWidgetItem* clone() const override { return new CeldaValor(*this); }
    QVariant data(int rol) const override { return rol == Qt::EditRole ? valor_ : QTableWidgetItem::data(rol); }
    bool operator<(const QTableWidgetItem& otra) const override {
        const QVariant b = otra.data(Qt::EditRole);
        if (valor_.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate) return valor_.toDate() < b.toDate();
        if (valor_.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double) return valor_.toDouble() < b.toDouble();
        return QTableWidgetItem::operator<(otra);
    }

private:
    QVariant valor_;
};

}  // namespace

void preparar_lista_compras(QTableWidget* lista) { lista->setItemDelegate(new DelegadoBordeInferior(lista)); }

QDateEdit* selector_fecha_lista(QWidget* padre, const char* nombre) {
    auto* d = control<CajaFecha>(padre, QString::fromLatin1(nombre));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QDateEdit* selector_fecha_almacen(QWidget* padre) {
    QDateEdit* d = selector_fecha_lista(padre, "DTPFechaAlm");
    preparar_fecha_opcional(d, kSinFecha);
    return d;
}

void vaciar_fecha_almacen(QDateEdit* fecha) { fecha->setDate(kSinFecha); }

std::optional<QDate> fecha_almacen(const QDateEdit* fecha) {
    return fecha->date() != kSinFecha ? std::optional<QDate>(fecha->date()) : std::nullopt;
}

void llenar_estados_compra(QComboBox* combo) {
    combo->clear();
    combo->addItem(QStringLiteral("(Todos)"));
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT DISTINCT status FROM enccompra WHERE status IS NOT NULL ORDER BY status"));
    for (; !rs.eof(); rs.siguiente()) combo->addItem(rs.texto(QStringLiteral("status")));
}

void limpiar_lista_compras(QTableWidget* lista, int columna) {
    lista->setRowCount(0);
    lista->setRowCount(1);
    lista->setItem(0, columna, new QTableWidgetItem(QStringLiteral("(Nuevo)")));
}

void escribir_fila_lista_compras(QTableWidget* lista, int fila, const FilaCompraDiaria& f, const QStringList& textos, bool marca,
                                 bool fondo, const QVariantList& valores) {
    static const QBrush kFondo(QColor(221, 249, 245)), kRojo(QColor(255, 0, 0));
    if (marca) {
        auto* m = new QTableWidgetItem;
        if (f.seleccionable) {
            m->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            m->setCheckState(Qt::Unchecked);
        } else {
            m->setFlags(Qt::ItemIsEnabled);  // plain text: the row cannot be ticked
        }
        lista->setItem(fila, 0, m);
    }
    const int primera = marca ? 1 : 0;
    for (int c = 0; c < textos.size(); ++c) {
        const QVariant valor = valores.value(c);
        QTableWidgetItem* it = valor.isNull() ? new QTableWidgetItem(textos[c]) : new CeldaValor(valor, textos[c]);
        if (f.mov_registrado == 0) it->setForeground(kRojo);
        lista->setItem(fila, primera + c, it);
    }
    if (!fondo) return;
    const QColor luz = QApplication::palette().color(QPalette::Light);
    for (int c = 0; c < lista->columnCount(); ++c) {
        QTableWidgetItem* it = lista->item(fila, c);
        if (!it) {
            it = new QTableWidgetItem;
            it->setFlags(Qt::ItemIsEnabled);
            lista->setItem(fila, c, it);
        }
        it->setBackground(kFondo);
        it->setData(kRolBordeInferior, luz);
    }
}

bool fila_lista_compras_tenida(const FilaCompraDiaria& f) { return f.mueve_inventario || f.mov_registrado == 0; }

std::vector<FilaCompraDiaria> filas_marcadas(const QTableWidget* lista, const std::vector<FilaCompraDiaria>& filas) {
    std::vector<FilaCompraDiaria> m;
    for (size_t i = 0; i < filas.size(); ++i) {
        const QTableWidgetItem* it = lista->item(int(i) + 1, 0);
        if (it && (it->flags() & Qt::ItemIsUserCheckable) && it->checkState() == Qt::Checked) m.push_back(filas[i]);
    }
    return m;
}

void auditar_periodo_lista(const QWidget* form, const QDate& desde, const QDate& hasta) {
    registrar_auditoria(QStringLiteral("Seleccionó ") + form->windowTitle() + QStringLiteral(" Período ") + dmy(desde) +
                            QLatin1Char(' ') + dmy(hasta),
                        form);
}

void imprimir_resumen_lista(QWidget* form, Hoja& hoja, VistaHoja* vista_hoja, const FiltrosComprasDiarias& f, bool vista,
                            const std::function<void(Hoja&)>& ajustar) {
    try {
        llenar_resumen_compras(hoja, f);
        if (ajustar) ajustar(hoja);
        vista_hoja->aplicar_estructura();
        registrar_auditoria(QStringLiteral("Entró ") + form->windowTitle(), form);
        if (vista) {
            preparar_impresion_hoja(hoja);
            mostrar_vista_previa_hoja(hoja, form);
        }
    } catch (const std::exception& e) {
        cerrar_recordset(sesion().rs_reporte);
        vista_hoja->aplicar_estructura();
        mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
    }
}

bool procesar_lista_compras(QComboBox* almacen, const QDate& desde, std::optional<QDate> fecha_mov,
                            const std::vector<FilaCompraDiaria>& filas, bool solo_inventario, LineasGuardadas lineas_como_guardadas) {
    const Sesion& s = sesion();
    if (almacen->currentText().trimmed().isEmpty()) {
        ui().mensaje(TipoMensaje::Informacion, s.titulo_informacion, QStringLiteral("Debe Seleccionar un almacén para poder continuar"));
        almacen->setFocus();
        return false;
    }
    try {
        cargar_fecha_primer_inventario();
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return false;
    }
    const QDate inicio = traspaso().fecha_inicio_inventario;
    if (desde < inicio) {
        mostrar_advertencia(QStringLiteral("los documentos no pueden ser inventariados ya que el periodo seleccionado es menor a ") +
                            dmy(inicio) + QStringLiteral(" fecha donde se registro el primer inventario "));
        return false;
    }
    if (filas.empty()) {
        ui().mensaje(TipoMensaje::Informacion, s.titulo_informacion, QStringLiteral("No hay información que procesar"));
        return false;
    }
    const QString texto = QStringLiteral("¿Confirma registrar en inventario los documentos de compras \r") +
                          (fecha_mov ? QStringLiteral("con fecha") + dmy(*fecha_mov) : QStringLiteral("con fecha en el período seleccionado")) +
                          QStringLiteral("\rTomando como almacén principal ") + almacen->currentText().trimmed() + QLatin1Char('?');
    if (!preguntar(texto)) return false;
    {
        // The document in progress, shown a few times a second while the run goes on.
        QProgressDialog avance(QString(), QString(), 0, int(filas.size()), almacen->window());
        avance.setWindowModality(Qt::WindowModal);
        avance.setMinimumDuration(500);
        QElapsedTimer reloj;
        procesar_compras_lista(filas, almacen->currentData().toInt(), fecha_mov, solo_inventario, [&](int i) {
            if (reloj.isValid() && reloj.elapsed() < 100) return;
            reloj.start();
            avance.setLabelText(filas[size_t(i)].tipo_doc + QLatin1Char(' ') + filas[size_t(i)].numero);
            avance.setValue(i);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }, lineas_como_guardadas);
    }
    ui().mensaje(TipoMensaje::Informacion, s.titulo_informacion, QStringLiteral("Proceso Completado"));
    return true;
}

bool recalcular_lista_compras(const std::vector<FilaCompraDiaria>& filas, LineasGuardadas lineas_como_guardadas) {
    if (filas.empty()) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return false;
    }
    if (!preguntar(QStringLiteral("Este proceso Recalcula los movimientos descuadrados,¿desea continuar?"))) return false;
    // (a pass rolled back leaves the list as it is)
    return recalcular_compras_lista(filas, lineas_como_guardadas) >= 0;
}

void facturar_lista_compras(const QString& codprov, const std::vector<FilaCompraDiaria>& marcadas, bool familia_al_abrir) {
    if (!familia_al_abrir) traspaso().documento_mov = QStringLiteral("FI");
    if (codprov.trimmed().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe seleccionar un proveedor para continuar"));
        return;
    }
    try {
        renglones_notas_marcadas(marcadas, codprov.trimmed());
    } catch (const ErrorBD& ex) {
        mostrar_advertencia(QString(), ex.mensaje());
        return;
    }
    preparar_compra_con_renglones();  // (hands over the family "FI")
    mostrar_formulario_por_nombre(QStringLiteral("FrmCompras"));
}

}  // namespace morvel
