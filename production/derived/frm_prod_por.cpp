#include "production/derived/frm_prod_por.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/caja_numero.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/controles.h"
#include "core/ui/delegado_celdas.h"
#include "core/ui/enter_grilla.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/sesion.h"
#include "core/ui/estilo.h"
#include "inventory/almacenes.h"
#include "production/celdas_produccion.h"
#include "production/encabezado_registro_produccion.h"
#include "production/trabajador_produccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace morvel {

namespace {

enum Col { Codigo, Descripcion, Ubicacion, Cantidad, IdAlm, IdMov, IdEnc, Costo, Kg, Ver, NCol };

int clave_combo(const QComboBox* c) { return c->currentIndex() < 1 ? 0 : valor_oculto_combo(c->currentText()).toInt(); }

void elegir_clave(QComboBox* c, int id) {
    for (int i = 1; i < c->count(); ++i)
        if (valor_oculto_combo(c->itemText(i)).toInt() == id) {
            c->setCurrentIndex(i);
            return;
        }
    c->setCurrentIndex(0);
}

double numero(const QTableWidget* g, int f, int c) {
    const QTableWidgetItem* it = g->item(f, c);
    double v = 0;
    return it && leer_numero_regional(it->text().trimmed(), v) ? v : 0;
}

QString texto(const QTableWidget* g, int f, int c) {
    const QTableWidgetItem* it = g->item(f, c);
    return it ? it->text() : QString();
}

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* l = new QLineEdit(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
}

}  // namespace

FrmProdPor::FrmProdPor(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmProdPor"));
    setWindowTitle(QStringLiteral("Producción Derivados"));
    setAttribute(Qt::WA_DeleteOnClose);
    txtNroOrden = caja(this, "txtNroOrden");
    txtLote = caja(this, "txtLote");
    txtCodTrab = caja(this, "txtCodTrab");
    txtNombre = caja(this, "txtNombre");
    txtNombre->setReadOnly(true);
    txtObser = caja(this, "txtObser");
    txtHora = caja(this, "txtHora");
    limitar_digitos(txtHora, QStringLiteral("Tiempo descanso(Horas)"));
    txtCantidad = caja(this, "txtCantidad");
    txtCantidad->setReadOnly(true);
    txtTotal = caja(this, "txtTotal");
    txtTotal->setReadOnly(true);
    auto combo = [this](const char* n) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(n));
        return c;
    };
    cmbMaquina = combo("cmbMaquina");
    cmbDpto = combo("cmbDpto");
    cmbClas = combo("cmbClas");
    DtpFI = new CajaFecha(QDate::currentDate(), this);
    DtpFI->setObjectName(QStringLiteral("DtpFI"));
    DtpFF = new CajaFecha(QDate::currentDate(), this);
    DtpFF->setObjectName(QStringLiteral("DtpFF"));
    chkFF = new QCheckBox(this);
    chkFF->setObjectName(QStringLiteral("chkFF"));
    DtpHora1 = new QTimeEdit(QTime(0, 0), this);
    DtpHora1->setObjectName(QStringLiteral("DtpHora1"));
    DtpHora2 = new QTimeEdit(QTime(0, 0), this);
    DtpHora2->setObjectName(QStringLiteral("DtpHora2"));
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Guada la información de la orden de producción"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el Formulario"));
    cmdCla = new QPushButton(QStringLiteral("..."), this);
    cmdCla->setObjectName(QStringLiteral("cmdCla"));
    // Enter in a box or a cell presses no button
    for (QPushButton* b : {cmdAdd, cmdSalir, cmdCla}) b->setAutoDefault(false);
    fpDetalles = new QTableWidget(0, NCol, this);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    fpDetalles->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Ubicación"),
                                           QStringLiteral("Cantidad"), QStringLiteral("idAlmacen"), QStringLiteral("idMov"),
                                           QStringLiteral("idEnc"), QStringLiteral("Costo"), QStringLiteral("Kg"),
                                           QStringLiteral("Derivados")});
    for (int c : {IdAlm, IdMov, IdEnc, Costo}) fpDetalles->setColumnHidden(c, true);
    fpDetalles->installEventFilter(this);
    usar_listas_en_celdas(fpDetalles);
    usar_delegado_celdas(fpDetalles, {Cantidad, Costo, Kg});
    // Enter ending the typing in a cell moves on to the next one; in the code column it first
    // looks the code up (a code typed and left otherwise is not)
    al_terminar_celda_con_enter(fpDetalles, this, [this] {
        if (fpDetalles->currentColumn() == Codigo) articulo_renglon(fpDetalles->currentRow());
        mover_a_siguiente_celda(fpDetalles);
    });

    auto* g = new QGridLayout;
    int f = 0;
    auto fila = [&](const QString& a, QWidget* wa, const QString& b, QWidget* wb) {
        g->addWidget(new QLabel(a, this), f, 0);
        g->addWidget(wa, f, 1);
        if (wb) {
            g->addWidget(new QLabel(b, this), f, 2);
            g->addWidget(wb, f, 3);
        }
        ++f;
    };
    fila(QStringLiteral("Orden Producción:"), txtNroOrden, QStringLiteral("Número Lote:"), txtLote);
    fila(QStringLiteral("Maquinaria:"), cmbMaquina, QStringLiteral("Operador:"), txtCodTrab);
    g->addWidget(cmdCla, f, 4);
    fila(QStringLiteral("Departamento:"), cmbDpto, QStringLiteral("Tipo Tarea:"), cmbClas);
    fila(QStringLiteral("Observaciones:"), txtObser, QStringLiteral(""), txtNombre);
    fila(QStringLiteral("Fecha Inicio:"), DtpFI, QStringLiteral("Hora Inicio:"), DtpHora1);
    auto* ff = new QHBoxLayout;
    ff->addWidget(chkFF);
    ff->addWidget(DtpFF);
    g->addWidget(new QLabel(QStringLiteral("Fecha fin:"), this), f, 0);
    g->addLayout(ff, f, 1);
    g->addWidget(new QLabel(QStringLiteral("Hora Finalización:"), this), f, 2);
    g->addWidget(DtpHora2, f++, 3);
    fila(QStringLiteral("Tiempo descanso(Horas):"), txtHora, QStringLiteral("Totales:"), txtCantidad);
    g->addWidget(txtTotal, f - 1, 4);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(fpDetalles, 1);
    v->addLayout(b);

    connect(cmdAdd, &QPushButton::clicked, this, &FrmProdPor::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCla, &QPushButton::clicked, this, [this] { editar_combo_tipos_tarea(cmbClas); });
    retener_celda_codigo(fpDetalles, Codigo);
    connect(fpDetalles, &QTableWidget::cellClicked, this, [this](int fila, int col) {
        if (col == Ver) ver_derivados(fila);
    });
    connect(fpDetalles, &QTableWidget::cellChanged, this, [this](int fila, int col) {
        if (llenando_) return;
        if (col == Codigo) return;
        if (col == Ubicacion) {
            llenando_ = true;
            fpDetalles->item(fila, IdAlm)->setText(QString::number(buscar_id_almacen(texto(fpDetalles, fila, Ubicacion))));
            llenando_ = false;
        } else
            calcular_totales();
    });
    enlazar_trabajador_produccion(this, *this);

    try {
        viep_ = llenar_listas_registro_produccion(*this);
        const int numero = traspaso_produccion().produccion_orden_numero;
        p_.nro_op = numero;
        p_.fecha = QDate::currentDate();
        if (numero > 0) cargar_produccion_por(numero, p_);
        if (!p_.guardada) p_.nro_op = numero;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar();
    aplicar_estilo_formulario(this);
}

void FrmProdPor::preparar_renglon(int fila) {
    for (int c = 0; c < NCol; ++c) {
        QString v = c >= Cantidad && c != Ubicacion ? QStringLiteral("0") : QString();
        if (c == Ver) v = QStringLiteral("Ver");
        auto* it = new QTableWidgetItem(v);
        if (c == Ver) it->setFlags(Qt::ItemIsEnabled);
        fpDetalles->setItem(fila, c, it);
    }
    // The warehouses that have a location, of the user's branch.
    try {
        fijar_opciones_celda(fpDetalles->item(fila, Ubicacion), opciones_celda([](Hoja& h) { llenar_celda_almacenes_por_uso(1, 1, h, 0); }));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmProdPor::mostrar() {
    llenando_ = true;
    txtNroOrden->setText(QString::number(p_.nro_op));
    txtNroOrden->setEnabled(!p_.guardada);
    txtLote->setText(p_.lote);
    // a stored production always shows its worker's number, 0 included; a new one an empty box
    txtCodTrab->setText(p_.guardada ? QString::number(p_.trabajador) : QString());
    if (p_.trabajador > 0) txtNombre->setText(buscar_trabajador_produccion(QString::number(p_.trabajador)).nombre);
    txtObser->setText(p_.observacion);
    elegir_clave(cmbDpto, p_.dpto);
    elegir_clave(cmbClas, p_.tarea);
    elegir_clave(cmbMaquina, p_.maquina);
    DtpFI->setDate(p_.fecha.isValid() ? p_.fecha : QDate::currentDate());
    chkFF->setChecked(p_.fecha_fin.isValid());
    if (p_.fecha_fin.isValid()) DtpFF->setDate(p_.fecha_fin);
    DtpHora1->setTime(p_.hora_inicio.isValid() ? p_.hora_inicio : QTime(0, 0));
    DtpHora2->setTime(p_.hora_fin.isValid() ? p_.hora_fin : QTime(0, 0));
    // the rest hours of a stored production in the regional form; a new one's box empty
    txtHora->setText(p_.guardada ? formatear_decimales(p_.horas_descanso, 2) : QString());
    fpDetalles->setRowCount(0);
    const int n = std::max<int>(1, int(p_.renglones.size()));
    fpDetalles->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        preparar_renglon(i);
        if (i >= int(p_.renglones.size())) continue;
        const RenglonPor& r = p_.renglones[size_t(i)];
        fpDetalles->item(i, Codigo)->setText(r.codigo);
        fpDetalles->item(i, Descripcion)->setText(r.descripcion);
        fpDetalles->item(i, Ubicacion)->setText(buscar_descripcion_almacen(r.almacen));
        fpDetalles->item(i, Cantidad)->setText(numero_editable(r.cantidad));
        fpDetalles->item(i, IdAlm)->setText(QString::number(r.almacen));
        fpDetalles->item(i, IdMov)->setText(QString::number(r.mid_id));
        fpDetalles->item(i, IdEnc)->setText(QString::number(r.mi_id));
        fpDetalles->item(i, Costo)->setText(numero_editable(r.costo));
        fpDetalles->item(i, Kg)->setText(numero_editable(r.kg));
    }
    llenando_ = false;
    calcular_totales();
}

void FrmProdPor::leer() {
    bool es_numero = false;
    p_.nro_op = txtNroOrden->text().trimmed().toInt(&es_numero);
    p_.numero_valido = es_numero;
    p_.lote = txtLote->text();
    p_.trabajador = txtCodTrab->text().trimmed().toInt(&p_.trabajador_numerico);
    p_.observacion = txtObser->text();
    p_.dpto = clave_combo(cmbDpto);
    p_.tarea = clave_combo(cmbClas);
    p_.maquina = clave_combo(cmbMaquina);
    p_.fecha = DtpFI->date();
    p_.fecha_fin = chkFF->isChecked() ? DtpFF->date() : QDate();
    p_.hora_inicio = DtpHora1->time();
    p_.hora_fin = DtpHora2->time();
    double h = 0;
    p_.horas_descanso = leer_numero_regional(txtHora->text().trimmed(), h) ? h : 0;
    p_.renglones.clear();
    for (int i = 0; i < fpDetalles->rowCount(); ++i) {
        RenglonPor r;
        r.codigo = texto(fpDetalles, i, Codigo).trimmed();
        r.descripcion = texto(fpDetalles, i, Descripcion);
        r.almacen = int(numero(fpDetalles, i, IdAlm));
        r.cantidad = numero(fpDetalles, i, Cantidad);
        r.kg = numero(fpDetalles, i, Kg);
        r.costo = a_numero(texto(fpDetalles, i, Costo));
        r.mid_id = int(numero(fpDetalles, i, IdMov));
        r.mi_id = int(numero(fpDetalles, i, IdEnc));
        p_.renglones.push_back(r);
    }
}

bool FrmProdPor::eventFilter(QObject* o, QEvent* e) {
    if (o == fpDetalles && e->type() == QEvent::KeyRelease) {
        // A row without code keeps no description.
        const int fila = fpDetalles->currentRow();
        if (fila >= 0 && texto(fpDetalles, fila, Codigo).trimmed().isEmpty() && !texto(fpDetalles, fila, Descripcion).isEmpty()) {
            llenando_ = true;
            fpDetalles->item(fila, Descripcion)->setText(QString());
            llenando_ = false;
        }
    }
    if (o == fpDetalles && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        const int fila = fpDetalles->currentRow();
        if (k == Qt::Key_Delete && fila >= 0) {
            eliminar_renglon(fila);
            return true;
        }
        // Up on a row without code drops the last row (the blank one Enter added).
        if (k == Qt::Key_Up && fpDetalles->rowCount() > 1 && fila >= 0 && texto(fpDetalles, fila, Codigo).trimmed().isEmpty()) {
            fpDetalles->setRowCount(fpDetalles->rowCount() - 1);
            calcular_totales();
        }
        if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) && fpDetalles->currentColumn() == Ver &&
            fila == fpDetalles->rowCount() - 1 && !texto(fpDetalles, fila, Codigo).trimmed().isEmpty()) {
            llenando_ = true;
            fpDetalles->setRowCount(fila + 2);
            preparar_renglon(fila + 1);
            llenando_ = false;
            fpDetalles->setCurrentCell(fila + 1, Codigo);
            return true;
        }
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !fpDetalles->indexWidget(fpDetalles->currentIndex())) {
            if (fpDetalles->currentColumn() == Codigo && fila >= 0) articulo_renglon(fila);
            mover_a_siguiente_celda(fpDetalles);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmProdPor::articulo_renglon(int fila) {
    const QString tecleado = texto(fpDetalles, fila, Codigo).trimmed();
    if (tecleado.isEmpty()) return;
    try {
        const QString codigo = articulo_tecleado_produccion(tecleado);
        if (codigo.isEmpty()) return;
        if (codigo == tecleado && !texto(fpDetalles, fila, Descripcion).isEmpty()) return;
        RenglonPor r;
        r.kg = numero(fpDetalles, fila, Kg);
        const bool sin_kg = r.kg == 0;
        if (!llenar_renglon_por(r, codigo, DtpFI->date())) return;
        llenando_ = true;
        fpDetalles->item(fila, Codigo)->setText(r.codigo);
        fpDetalles->item(fila, Descripcion)->setText(r.descripcion);
        if (r.con_almacen) {
            fpDetalles->item(fila, Ubicacion)->setText(buscar_descripcion_almacen(r.almacen));
            fpDetalles->item(fila, IdAlm)->setText(QString::number(r.almacen));
            fpDetalles->item(fila, Costo)->setText(numero_editable(r.costo));
            fpDetalles->item(fila, Kg)->setText(numero_editable(r.kg));
            // without kilograms the row takes the stock held, in both measures
            if (sin_kg) fpDetalles->item(fila, Cantidad)->setText(numero_editable(r.cantidad));
        }
        llenando_ = false;
    } catch (const ErrorBD& e) {
        llenando_ = false;
        mostrar_advertencia(QString(), e.mensaje());
    }
    calcular_totales();
}

void FrmProdPor::eliminar_renglon(int fila) {
    if (fila < 0 || fila >= fpDetalles->rowCount()) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el componente?"))) return;
    try {
        // A saved row goes with its exit and the derived entries linked to it, together.
        eliminar_renglon_por(int(numero(fpDetalles, fila, IdEnc)), int(numero(fpDetalles, fila, IdAlm)), &p_.derivados);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    fpDetalles->removeRow(fila);
    calcular_totales();
}

void FrmProdPor::calcular_totales() {
    double q = 0, kg = 0;
    for (int i = 0; i < fpDetalles->rowCount(); ++i) {
        q += numero(fpDetalles, i, Cantidad);
        kg += numero(fpDetalles, i, Kg);
    }
    txtCantidad->setText(formatear_numero(q, empresa().formato_numero));
    txtTotal->setText(formatear_numero(kg, empresa().formato_numero));
}

void FrmProdPor::ver_derivados(int fila) {
    const QString codigo = texto(fpDetalles, fila, Codigo).trimmed();
    const double q = numero(fpDetalles, fila, Cantidad), kg = numero(fpDetalles, fila, Kg);
    if (codigo.isEmpty() || q == 0 || kg == 0) {
        mostrar_advertencia(QStringLiteral("Verifique el Artículo, la Cantidad y los Kilogramos, para poder continuar"));
        return;
    }
    try {
        agregar_derivados_catalogo(p_, codigo, kg);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    auto* d = new FrmDerivados(p_.derivados, codigo, q, kg, this);
    mostrar_formulario_modal(d);
}

void FrmProdPor::guardar() {
    leer();
    // Adding is needed always, changing too for a saved production (each checked in its turn);
    // the read-only mark refuses nothing here.
    const auto validar = [this] {
        return validar_produccion_por(p_, viep_, permiso_escritura(menu_codigo_actual(), 1, false),
                                      permiso_escritura(menu_codigo_actual(), 2, false));
    };
    if (registrar_movimiento_produccion(*this, validar, [this] { guardar_produccion_por(p_); })) accept();
}

FrmDerivados::FrmDerivados(std::vector<DerivadoPor>& derivados, const QString& codigo, double cantidad, double kg, QWidget* padre)
    : QDialog(padre), derivados_(derivados), codigo_(codigo) {
    setObjectName(QStringLiteral("FrmDerivados"));
    setWindowTitle(QStringLiteral("Derivados"));
    setAttribute(Qt::WA_DeleteOnClose);
    lblProducto = new QLabel(QStringLiteral("Producto ") + codigo + QLatin1Char(' ') + descripcion_articulo(codigo) +
                                 QStringLiteral(" Cantidad ") + QString::number(cantidad) + QStringLiteral(" KG. ") +
                                 QString::number(kg),
                             this);
    lblProducto->setObjectName(QStringLiteral("lblProducto"));
    fpDetalles = new QTableWidget(0, 10, this);
    fpDetalles->setObjectName(QStringLiteral("fpDetalles"));
    fpDetalles->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Destino"),
                                           QStringLiteral("%Porc"), QStringLiteral("Cantidad"), QString(), QString(), QString(),
                                           QString(), QStringLiteral("Kg")});
    for (int c = 5; c <= 8; ++c) fpDetalles->setColumnHidden(c, true);
    fijar_anchos_columnas(fpDetalles, {9.75, 20.87, 20, 7.25, 12.33, -1, -1, -1, -1, 12.08});
    // percentage and the two amounts: numbers of 2 decimals within the cells' ranges
    DelegadoCeldas* celdas = usar_delegado_celdas(fpDetalles, {3, 4, 9}, 2);
    celdas->fijar_rango_columna(3, -99999999.99, 99999999.99);
    celdas->fijar_rango_columna(4, -99999999.99, 99999999.99);
    celdas->fijar_rango_columna(9, -999999999.99, 999999999.99);
    // Enter moves on to the next cell, also when it ends the typing in a cell
    fpDetalles->installEventFilter(this);
    al_terminar_celda_con_enter(fpDetalles, this, [this] { mover_a_siguiente_celda(fpDetalles); });
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el Formulario"));
    cmdAdd->setAutoDefault(false);
    cmdSalir->setAutoDefault(false);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdAdd);
    b->addWidget(cmdSalir);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblProducto);
    v->addWidget(fpDetalles, 1);
    v->addLayout(b);
    for (const DerivadoPor& d : derivados_) {
        if (d.rd_codigo_padre != codigo_) continue;
        const int f = fpDetalles->rowCount();
        fpDetalles->insertRow(f);
        const QString valores[10] = {d.rd_codigo, d.rd_descripcion, d.rd_almacen > 0 ? buscar_descripcion_almacen(d.rd_almacen) : QString(),
                                     numero_editable(d.rd_porcentaje), numero_editable(d.rd_cantidad), QString::number(d.rd_almacen),
                                     QString::number(d.rd_renglon), QString::number(d.rd_mov), QStringLiteral("0"),
                                     numero_editable(d.rd_producido)};
        for (int c = 0; c < 10; ++c) fpDetalles->setItem(f, c, new QTableWidgetItem(valores[c]));
    }
    // The destination: one of the warehouses of the user's branch that have a location for sale.
    try {
        const QStringList destinos = opciones_celda([](Hoja& h) { llenar_celda_almacenes_por_uso(1, 1, h, 1); });
        for (int f = 0; f < fpDetalles->rowCount(); ++f) fijar_opciones_celda(fpDetalles->item(f, 2), destinos);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    connect(fpDetalles, &QTableWidget::cellChanged, this, [this](int f, int c) {
        if (c != 2) return;
        const QSignalBlocker b(fpDetalles);
        fpDetalles->item(f, 5)->setText(QString::number(buscar_id_almacen(texto(fpDetalles, f, 2))));
    });
    connect(cmdAdd, &QPushButton::clicked, this, &FrmDerivados::guardar);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    aplicar_estilo_formulario(this);
}

bool FrmDerivados::eventFilter(QObject* o, QEvent* e) {
    if (o == fpDetalles && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // (an Enter that ends the typing in a cell moves on once the cell has its value)
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && !fpDetalles->indexWidget(fpDetalles->currentIndex())) {
            mover_a_siguiente_celda(fpDetalles);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void FrmDerivados::guardar() {
    for (int f = 0; f < fpDetalles->rowCount(); ++f) {
        const QString art = texto(fpDetalles, f, 0);
        for (DerivadoPor& d : derivados_) {
            if (d.rd_codigo_padre != codigo_ || d.rd_codigo != art) continue;
            d.rd_porcentaje = numero(fpDetalles, f, 3);
            d.rd_cantidad = numero(fpDetalles, f, 4);
            d.rd_almacen = int(numero(fpDetalles, f, 5));
            d.rd_producido = numero(fpDetalles, f, 9);
        }
    }
    accept();
}

namespace {
const QStringList kColumnasLista{QStringLiteral("Número"), QStringLiteral("Descripción"), QStringLiteral("Status"),
                                 QStringLiteral("Fecha"), QStringLiteral("Cantidades"), QStringLiteral("Kilogramos")};
}

FrmProPorcDet::FrmProPorcDet(QWidget* padre)
    : ListaProduccion(QStringLiteral("FrmProPorcDet"), QStringLiteral("Producción Derivados"), kColumnasLista, 1, padre) {
    fpLista->setToolTip(QStringLiteral("Doble clic para ver la información o agregar una nueva producción"));
    // The series list is shown empty: the list does not filter by it.
    cmbtipodoc = new QComboBox(fraSeleccion);
    cmbtipodoc->setObjectName(QStringLiteral("cmbtipodoc"));
    capa_filtros()->addWidget(new QLabel(QStringLiteral("Serie"), fraSeleccion), 1, 4);
    capa_filtros()->addWidget(cmbtipodoc, 1, 5, 1, 2);
    const double anchos[] = {7.37, 38.60, 11.50, 10.50, 12.25, 10.08};
    for (int c = 1; c <= 6; ++c) lista().set_ancho_columna(c, anchos[c - 1]);
    fpLista->aplicar_estructura();
    ordenar_por_encabezado(2);
    // a double click on the column headings opens a new derived production, as on "(Nuevo)"
    connect(fpLista->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] { abrir(1); });
}

void FrmProPorcDet::llenar_lista() {
    Hoja& h = lista();
    for (const FilaListaPor& f : listar_produccion_por(desde(), hasta())) {
        const int r = agregar_fila();
        h.escribir_texto(1, r, QString::number(f.nro_op));
        h.escribir_texto(2, r, f.comentario);
        h.escribir_texto(3, r, QStringLiteral("Procesado"));
        h.escribir_fecha(4, r, f.fecha);
        h.set_formato(4, r, QStringLiteral("dd/mm/yyyy"));
        h.escribir_numero(5, r, f.cantidad);
        h.set_formato(5, r, QStringLiteral("0.00"));
        h.escribir_numero(6, r, f.kg);
        h.set_formato(6, r, QStringLiteral("0.00"));
        for (int c = 1; c <= 6; ++c) h.set_bloqueada(c, r, true);
    }
}

void FrmProPorcDet::abrir_fila(int fila) {
    traspaso_produccion().produccion_orden_numero = fila <= 1 ? 0 : lista().texto(1, fila).toInt();
    mostrar_formulario_modal(new FrmProdPor);
}

void FrmProdPor::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

}  // namespace morvel
