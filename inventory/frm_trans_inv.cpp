#include "inventory/frm_trans_inv.h"

#include "core/rutinas/codigos_requeridos.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/negocio/nomina.h"
#include "core/rutinas/empresa_cierres.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "inventory/almacenes.h"
#include "inventory/existencia_fecha.h"
#include "inventory/frm_rep_mov_inv.h"
#include "inventory/modelos_renglones.h"
#include "inventory/movimientos.h"
#include "inventory/movimientos_manuales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

bool linea_transferencia_de_articulo(const QString& codigo, const QDate& fecha, int almacen_salida, LineaTransferencia& l) {
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT codigo, descripcion, cc_compra, pro_costo FROM articulos WHERE codigo = ?"), {codigo});
    if (rs.eof()) return false;
    l.codigo = rs.texto(QStringLiteral("codigo"));
    l.descripcion = rs.texto(QStringLiteral("descripcion"));
    l.cuenta_compra = rs.texto(QStringLiteral("cc_compra"));
    const double respaldo = rs.doble(QStringLiteral("pro_costo"));
    rs.cerrar();
    l.cantidad = 1;
    l.costo = calcular_costo_promedio_anterior(l.codigo, fecha, 0, respaldo, 0, false, 0);
    l.costo_bloqueado = true;
    l.existencia = existencia_mostrada(existencia_articulo_a_fecha(l.codigo, fecha, almacen_salida));
    return true;
}

FrmTransInv::FrmTransInv(QWidget* padre) : QWidget(padre), modelo_(new ModeloGridTransferencia(this)) {
    setObjectName(QStringLiteral("FrmTransInv"));
    setWindowTitle(QStringLiteral("Transferencias"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* marco = new QGroupBox(QStringLiteral("Seleccione"), this);
    auto* salida = new QGroupBox(QStringLiteral("Salida"), marco);
    auto* entrada = new QGroupBox(QStringLiteral("Entrada"), marco);
    auto combo = [](QWidget* p, const char* n) {
        auto* c = new QComboBox(p);
        c->setObjectName(QString::fromLatin1(n));
        return c;
    };
    cmbAlmSal = combo(salida, "cmbAlmSal");
    cmbUbiSal = combo(salida, "cmbUbiSal");
    cmbAlmEnt = combo(entrada, "cmbAlmEnt");
    cmbUbiEnt = combo(entrada, "cmbUbiEnt");
    chkDev = new QCheckBox(QStringLiteral("Devolución"), marco);
    chkDev->setObjectName(QStringLiteral("chkDev"));
    txtCodTrab = new QLineEdit(marco);
    txtCodTrab->setObjectName(QStringLiteral("txtCodTrab"));
    txtNombre = new QLineEdit(marco);
    txtNombre->setObjectName(QStringLiteral("txtNombre"));
    txtNombre->setReadOnly(true);
    txtComentarios = new QLineEdit(marco);
    txtComentarios->setObjectName(QStringLiteral("txtComentarios"));
    DTPFecha = new CajaFecha(marco);
    DTPFecha->setObjectName(QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    GridInventario = new QTableView(this);
    GridInventario->setObjectName(QStringLiteral("GridInventario"));
    GridInventario->setModel(modelo_);
    usar_delegado_celdas(GridInventario);
    fijar_anchos_columnas(GridInventario, {13, 38.6, 20.5, 9, 9, 11.58, 11.08});
    GridInventario->installEventFilter(this);
    preparar_grilla_renglones(GridInventario);
    fpDetalles = new QTableWidget(0, 6, this);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    fpDetalles->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Ubicación"),
                                           QStringLiteral("Cantidad"), QString(), QString()});
    fpDetalles->setColumnHidden(4, true);
    fpDetalles->setColumnHidden(5, true);
    fijar_anchos_columnas(fpDetalles, {13, 31.87, 20.12, 11.58});
    fpDetalles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    txtCodTrab->installEventFilter(this);

    auto* fs = new QGridLayout(salida);
    fs->addWidget(new QLabel(QStringLiteral("Almacén:")), 0, 0);
    fs->addWidget(cmbAlmSal, 0, 1);
    fs->addWidget(new QLabel(QStringLiteral("Ubicación:")), 1, 0);
    fs->addWidget(cmbUbiSal, 1, 1);
    auto* fe = new QGridLayout(entrada);
    fe->addWidget(new QLabel(QStringLiteral("Almacén:")), 0, 0);
    fe->addWidget(cmbAlmEnt, 0, 1);
    fe->addWidget(new QLabel(QStringLiteral("Ubicación:")), 1, 0);
    fe->addWidget(cmbUbiEnt, 1, 1);
    auto* g = new QGridLayout(marco);
    g->addWidget(salida, 0, 0, 1, 2);
    g->addWidget(entrada, 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Trabajador:")), 1, 0);
    g->addWidget(txtCodTrab, 1, 1);
    g->addWidget(txtNombre, 1, 2);
    g->addWidget(chkDev, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Comentario:")), 2, 0);
    g->addWidget(txtComentarios, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Fecha:")), 3, 0);
    g->addWidget(DTPFecha, 3, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(marco);
    capa->addWidget(GridInventario, 2);
    capa->addWidget(fpDetalles, 1);

    Traspaso& t = traspaso();
    t.id_ultimo_movimiento_entrada = 0;
    t.id_ultimo_movimiento_salida = 0;
    DTPFecha->setDate(hoy());
    modelo_->limpiar();
    aplicar_estilo_formulario(this);
    llenar_combo_almacenes(cmbAlmSal, QString(), 0);
    llenar_combo_almacenes(cmbAlmEnt, QString(), 0);
    cmbAlmSal->setCurrentIndex(-1);
    cmbAlmEnt->setCurrentIndex(-1);
    llenar_combo_ubicaciones(cmbUbiSal, QString(), 0);
    llenar_combo_ubicaciones(cmbUbiEnt, QString(), 0);
    valida_inventario_ = leer_opcion_empresa(QStringLiteral("val_inv"));

    // The user's choice in the lists (not the program's own fills) sets the current warehouse and
    // location and refills the locations, none of them chosen.
    connect(cmbAlmSal, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        traspaso().almacen_actual = i >= 0 ? cmbAlmSal->itemData(i).toInt() : 0;
        llenar_combo_ubicaciones(cmbUbiSal, QString(), traspaso().almacen_actual);
        cmbUbiSal->setCurrentIndex(-1);
    });
    al_salir(cmbAlmSal, [this] {
        if (cmbAlmSal->currentIndex() >= 0) traspaso().almacen_actual = cmbAlmSal->currentData().toInt();
    });
    connect(cmbUbiSal, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        if (i >= 0) traspaso().ubicacion_actual = cmbUbiSal->itemData(i).toInt();
    });
    connect(cmbAlmEnt, qOverload<int>(&QComboBox::activated), this, [this](int i) {
        llenar_combo_ubicaciones(cmbUbiEnt, QString(), i >= 0 ? cmbAlmEnt->itemData(i).toInt() : 0);
        cmbUbiEnt->setCurrentIndex(-1);
    });
    connect(GridInventario->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache) return;
                const QModelIndex i = GridInventario->currentIndex();
                if (i.isValid()) entrar_celda(i.row(), i.column());
            });
    connect(GridInventario->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex&, const QModelIndex& anterior) {
                if (anterior.isValid() && anterior.column() == columna_trans::Cantidad) salir_cantidad(anterior.row());
            });
}

void FrmTransInv::entrar_celda(int fila, int columna) {
    if (fila < 0 || fila >= modelo_->rowCount()) return;
    Traspaso& t = traspaso();
    if (columna == columna_trans::Cantidad) cargar_componentes_transferencia();
    if (columna == columna_trans::Codigo) {
        t.busqueda_codigo.clear();
        const QString texto = modelo_->linea(fila).codigo;
        if (texto.trimmed().isEmpty()) return;
        try {
            const QString codigo = articulo_de_celda(texto, 0);
            if (!codigo.isEmpty()) {
                LineaTransferencia l;
                t.almacen_actual = cmbAlmSal->currentIndex() >= 0 ? cmbAlmSal->currentData().toInt() : 0;
                if (linea_transferencia_de_articulo(codigo, DTPFecha->date(), t.almacen_actual, l)) {
                    modelo_->set_linea(fila, l);
                    modelo_->set_centros(fila, centros_costo_de_cuenta(l.cuenta_compra));
                    GridInventario->setCurrentIndex(modelo_->index(fila, columna_trans::Descripcion));
                    return;
                }
            }
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
    }
    // Enter moves one cell to the right; in the last one it stays (lines are added by Down).
    if (columna + 1 < modelo_->columnCount()) GridInventario->setCurrentIndex(modelo_->index(fila, columna + 1));
}

void FrmTransInv::salir_cantidad(int fila) {
    if (valida_inventario_ && modelo_->limitar_a_existencia(fila)) mostrar_advertencia(QStringLiteral("Verifique los almacenes.."));
}

void FrmTransInv::tecla_grid(int tecla, int fila, int columna) {
    const int ultima = modelo_->rowCount() - 1;
    if (tecla == Qt::Key_Up) {
        if (modelo_->rowCount() > 1 && fila == ultima && modelo_->linea(fila).codigo.isEmpty()) modelo_->quitar_fila(fila);
    } else if (tecla == Qt::Key_Down) {
        if (columna == columna_trans::Total && fila == ultima && !modelo_->linea(fila).codigo.isEmpty()) {
            const int nueva = modelo_->agregar_fila();
            GridInventario->setCurrentIndex(modelo_->index(nueva, columna_trans::Codigo));
        }
    } else if (tecla == Qt::Key_Delete) {
        if (modelo_->rowCount() <= 1) return;
        if (preguntar(QStringLiteral("¿Confirma eliminar el registro ?"))) modelo_->quitar_fila(fila);
    }
}

void FrmTransInv::cargar_componentes_transferencia() {
    fpDetalles->setRowCount(0);
    try {
        for (const LineaTransferencia& l : modelo_->lineas()) {
            if (l.codigo.isEmpty()) continue;
            for (const ComponenteKit& c : componentes_kit(l.codigo, l.cantidad)) {
                const int f = fpDetalles->rowCount();
                fpDetalles->insertRow(f);
                const QString celdas[] = {c.codigo, c.descripcion, cmbAlmSal->currentText(), QString::number(c.cantidad),
                                          QString::number(cmbAlmSal->currentData().toInt()), c.kit};
                for (int k = 0; k < 6; ++k) fpDetalles->setItem(f, k, new QTableWidgetItem(celdas[k]));
            }
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

bool FrmTransInv::eventFilter(QObject* o, QEvent* e) {
    if (o == GridInventario && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = GridInventario->currentIndex();
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            entrar_celda(i.row(), i.column());
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            tecla_grid(k->key(), i.row(), i.column());
            return true;
        }
        if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) tecla_grid(k->key(), i.row(), i.column());
    } else if (o == txtCodTrab && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            Traspaso& t = traspaso();
            t.busqueda_codigo.clear();
            t.busqueda_texto = txtCodTrab->text();
            t.busqueda_tipo = 10;
            abrir_formulario_registrado(QStringLiteral("FrmBusAsi"), QStringLiteral("Búsqueda"));
            if (!t.busqueda_codigo.isEmpty()) {
                txtCodTrab->setText(t.busqueda_codigo);
                txtNombre->setText(describir_trabajador(a_entero(t.busqueda_codigo)));
            }
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void FrmTransInv::Guardar() {
    modelo_->quitar_renglones_vacios();
    auto refusar = [](const QString& m, QWidget* w) {
        mostrar_informacion(m);
        w->setFocus();
    };
    if (cmbAlmSal->currentText().isEmpty()) return refusar(QStringLiteral("Debe seleccionar una almacén de salida"), cmbAlmSal);
    if (cmbUbiSal->currentText().isEmpty()) return refusar(QStringLiteral("Debe seleccionar una ubicación de salida"), cmbUbiSal);
    if (cmbAlmEnt->currentText().isEmpty()) return refusar(QStringLiteral("Debe seleccionar una almacén de entrada"), cmbAlmEnt);
    if (txtCodTrab->text().isEmpty()) return refusar(QStringLiteral("Debe seleccionar un(a) trabajador(a)"), txtCodTrab);
    if (!modelo_->validar_costo()) return refusar(QStringLiteral("Hay productos con costo cero (0)"), txtCodTrab);
    if (!preguntar(QStringLiteral("¿Confirma la Transferencia del ") + cmbAlmSal->currentText() + QLatin1Char('\r') +
                   QStringLiteral(" Al ") + cmbAlmEnt->currentText() + QLatin1Char('\r') + QStringLiteral("de fecha ") +
                   DTPFecha->date().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('?')))
        return;
    TransferenciaInventario t;
    t.almacen_salida = cmbAlmSal->currentData().toInt();
    t.ubicacion_salida = cmbUbiSal->currentText();
    t.almacen_entrada = cmbAlmEnt->currentData().toInt();
    t.ubicacion_entrada = cmbUbiEnt->currentText();
    t.fecha = DTPFecha->date();
    t.trabajador = a_entero(txtCodTrab->text());
    t.comentario = txtComentarios->text();
    t.devolucion = chkDev->isChecked();
    t.lineas = modelo_->lineas();
    ResultadoTransferencia r;
    try {
        r = guardar_transferencia(t);
    } catch (const CodigoNoValido& e) {
        mostrar_rechazo(e, this);
        return;
    } catch (const RechazoInventario& e) {
        mostrar_advertencia(e.mensaje());
        return;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    if (preguntar(QStringLiteral("¿Desea imprimir el Movimiento?"))) {
        traspaso().movimiento_inventario_id = r.salida;
        traspaso().almacen_actual = t.almacen_salida;
        abrir_formulario_hijo(new FrmRepMovInv, false);
    }
    close();
}

}  // namespace morvel
