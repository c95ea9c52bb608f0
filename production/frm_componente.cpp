#include "production/frm_componente.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/contexto_menu.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/busqueda_codigo.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/traspaso_produccion.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"
#include "core/ajustes_empresa.h"
#include "inventory/almacenes.h"
#include "production/formulas.h"
#include "production/grilla_produccion.h"
#include "production/frm_maquinaria.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace morvel {

namespace {

const QString kMenu = QStringLiteral("09.001.002");
const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");

// The key at the right end of a padded list item; 0 for the placeholder or no item.
int clave_item(const QComboBox* c) {
    if (c->currentIndex() < 1) return 0;
    return valor_oculto_combo(c->currentText()).toInt();
}

bool numerico(const QString& t, double& v) { return leer_numero_regional(t.trimmed(), v); }

}  // namespace

FrmComponente::FrmComponente(QWidget* padre) : QDialog(padre), grilla_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmComponente"));
    setWindowTitle(QStringLiteral("Componente"));
    auto* capa = new QVBoxLayout(this);
    Barra = new QToolBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    const QStringList nombres{QStringLiteral("Incluir"), QStringLiteral("Guardar"), QStringLiteral("Buscar"), QStringLiteral("Eliminar"),
                              QStringLiteral("Imprimir"), QStringLiteral("Cancelar"), QStringLiteral("Salir")};
    const QStringList tips{QStringLiteral("Incluir(F8)"), QStringLiteral("Guardar(F2)"), QStringLiteral("Buscar(F3)"),
                           QStringLiteral("Eliminar(F11)"), QString(), QStringLiteral("Cancelar(F12)"), QStringLiteral("Salir(Esc)")};
    for (int i = 0; i < nombres.size(); ++i) {
        QAction* a = Barra->addAction(nombres[i]);
        a->setObjectName(nombres[i]);
        a->setToolTip(tips[i]);
    }
    asignar_imagenes_barra(Barra);
    capa->addWidget(Barra);
    SSComponente = new QTabWidget(this);
    SSComponente->setObjectName(QStringLiteral("SSComponente"));
    auto* datos = new QWidget;
    SSComponente->addTab(datos, QStringLiteral("Datos Básicos"));
    SSComponente->addTab(new QWidget, QStringLiteral("Otros Datos"));
    SSComponente->addTab(new QWidget, QStringLiteral("Avanzado"));
    capa->addWidget(SSComponente, 1);

    auto* g = new QGridLayout(datos);
    auto caja = [&](const char* n) {
        auto* c = new QLineEdit(datos);
        c->setObjectName(QLatin1String(n));
        return c;
    };
    auto lista = [&](const char* n) {
        auto* c = new QComboBox(datos);
        c->setObjectName(QLatin1String(n));
        return c;
    };
    auto boton_puntos = [&](const char* n) {
        auto* b = new QPushButton(QStringLiteral("..."), datos);
        b->setObjectName(QLatin1String(n));
        b->setAutoDefault(false);
        return b;
    };
    txtcodart = caja("txtcodart");
    txtdescArt = caja("txtdescArt");
    cmbMaquina = lista("cmbMaquina");
    CmdMaq = boton_puntos("CmdMaq");
    txtCantidad = caja("txtCantidad");
    cmbUnidad = lista("cmbUnidad");
    cmdUnidad = boton_puntos("cmdUnidad");
    txtHora = caja("txtHora");
    cmbEjec = lista("cmbEjec");
    cmbEjec->addItems({QStringLiteral("Horas"), QStringLiteral("Minutos")});
    txtObser = caja("txtObser");
    txtObser->setMaxLength(255);
    txtLote = caja("txtLote");
    chkBatch = new QCheckBox(QStringLiteral("Batch"), datos);
    chkBatch->setObjectName(QStringLiteral("chkBatch"));
    chkDerivados = new QCheckBox(QStringLiteral("Derivados"), datos);
    chkDerivados->setObjectName(QStringLiteral("chkDerivados"));
    cmbAlmacen = lista("cmbAlmacen");
    txtTotal = caja("txtTotal");
    txtTotal->setReadOnly(true);
    int f = 0;
    g->addWidget(new QLabel(QStringLiteral("Producto:"), datos), f, 0);
    g->addWidget(txtcodart, f, 1);
    g->addWidget(txtdescArt, f, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Lote ID:"), datos), f, 5);
    g->addWidget(txtLote, f++, 6);
    g->addWidget(new QLabel(QStringLiteral("Maquinaria:"), datos), f, 0);
    g->addWidget(cmbMaquina, f, 1, 1, 3);
    g->addWidget(CmdMaq, f, 4);
    g->addWidget(chkBatch, f, 5);
    g->addWidget(chkDerivados, f++, 6);
    g->addWidget(new QLabel(QStringLiteral("Cantidad:"), datos), f, 0);
    g->addWidget(txtCantidad, f, 1);
    g->addWidget(new QLabel(QStringLiteral("Medida:"), datos), f, 2);
    g->addWidget(cmbUnidad, f, 3);
    g->addWidget(cmdUnidad, f, 4);
    g->addWidget(new QLabel(QStringLiteral("Ejecución:"), datos), f, 5);
    g->addWidget(txtHora, f, 6);
    g->addWidget(cmbEjec, f++, 7);
    g->addWidget(new QLabel(QStringLiteral("Descripción"), datos), f, 0);
    g->addWidget(txtObser, f, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Almacén Descarga:"), datos), f, 5);
    g->addWidget(cmbAlmacen, f++, 6, 1, 2);
    grilla_->set_titulos_columnas({QStringLiteral("Componente"), QStringLiteral("Descripción"), QStringLiteral("Unidad"),
                                   QStringLiteral("Cantidad"), QString(), QString(), QStringLiteral("Fijo"), QStringLiteral("Merma")});
    fpComponente = new VistaHoja(*grilla_, datos);
    fpComponente->setObjectName(QStringLiteral("fpComponente"));
    fpComponente->installEventFilter(this);
    confirmar_editores_con_enter(fpComponente);
    g->addWidget(fpComponente, f++, 0, 1, 8);
    g->addWidget(new QLabel(QStringLiteral("Total:"), datos), f, 5);
    g->addWidget(txtTotal, f, 6, 1, 2);

    for (QAction* a : Barra->actions())
        connect(a, &QAction::triggered, this, [this, a] {
            quitar_filas_vacias();
            const QString n = a->objectName();
            if (n == QLatin1String("Incluir")) incluir_formula();
            else if (n == QLatin1String("Guardar")) guardar_formula();
            else if (n == QLatin1String("Buscar")) buscar_formula();
            else if (n == QLatin1String("Eliminar")) eliminar_formula();
            else if (n == QLatin1String("Cancelar")) cancelar_formula();
            else if (n == QLatin1String("Salir")) close();
        });
    connect(txtcodart, &QLineEdit::returnPressed, this, [this] { buscar_producto(false); });
    al_salir(txtcodart, [this] { describir_producto(); });
    txtcodart->installEventFilter(this);
    connect(CmdMaq, &QPushButton::clicked, this, [this] {
        FrmMaquinaria m(this);
        mostrar_formulario_modal(&m);
        cargar_maquinas();
    });
    connect(cmdUnidad, &QPushButton::clicked, this, [this] {
        const int unidad = valor_oculto_combo(cmbUnidad->currentText(), 10).toInt();
        traspaso().tabla_codigos = QStringLiteral("Unidad");
        contexto_menu().tabla_codigos_modo = 0;
        mostrar_formulario_por_nombre(QStringLiteral("FrmUnidad"));
        cargar_unidades(QStringLiteral("Seleccione"));
        if (unidad > 0)
            asignar_texto_combo(cmbUnidad, QStringLiteral("SELECT uni_id, uni_des FROM unidad WHERE uni_id = %1").arg(unidad));
    });
    connect(fpComponente->modelo(), &QAbstractItemModel::dataChanged, this, [this] { calcular_total_componentes(); });
    connect(fpComponente->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual, const QModelIndex& anterior) {
                if (!anterior.isValid()) return;
                if (!salir_celda(anterior.column() + 1, anterior.row() + 1) && actual.row() != anterior.row() - 1)
                    fpComponente->setCurrentIndex(fpComponente->modelo()->index(anterior.row(), 0));
            });

    aplicar_estilo_formulario(this);
    cmbEjec->setCurrentIndex(0);
    cargar_maquinas();
    cargar_unidades(QStringLiteral("(Seleccione)"));
    llenar_combo_almacenes(cmbAlmacen, QStringLiteral("(Seleccione)"), 0);
    reiniciar_grilla_componentes();
    alternar_botones_toolbar(Barra, true);
    txtLote->setText(QStringLiteral("0"));
    // (the tab control stays as designed: only a clearing of the form disables it)
    traspaso_produccion().produccion_componente = 0;
}

FrmComponente::~FrmComponente() = default;

int FrmComponente::bill() const { return traspaso_produccion().produccion_componente; }

QAction* FrmComponente::boton(int n) const { return Barra->actions().value(n - 1); }

void FrmComponente::cargar_maquinas() {
    cargar_combo(QStringLiteral("(Seleccione)"), cmbMaquina,
                 QStringLiteral("SELECT maq_id, ") + sesion().concatenar(QStringLiteral("maq_des"), QStringLiteral("maq_cod")) +
                     QStringLiteral(" FROM maquinaria ORDER BY maq_des"));
}

void FrmComponente::cargar_unidades(const QString& primer_item) {
    cargar_combo(primer_item, cmbUnidad, QStringLiteral("SELECT uni_id, uni_des FROM unidad ORDER BY uni_des"));
}

void FrmComponente::buscar_producto(bool a_descripcion) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = txtcodart->text();
    t.busqueda_tipo = 1;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    txtcodart->setText(t.busqueda_codigo);
    describir_producto();
    (a_descripcion ? static_cast<QWidget*>(txtdescArt) : cmbMaquina)->setFocus();
}

void FrmComponente::describir_producto() {
    const QString codigo = txtcodart->text().trimmed();
    if (codigo.isEmpty()) return;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {codigo});
        txtdescArt->setText(rs.eof() ? QString() : rs.texto(QStringLiteral("descripcion")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

// ---------------------------------------------------------------- grid operations

void FrmComponente::inicializar_fila_componente() {
    Hoja& h = *grilla_;
    const int r = h.filas();
    if (r < 1) return;
    h.borrar(1, r);
    h.borrar(2, r);
    QStringList unidades;
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT uni_des FROM unidad ORDER BY uni_des"));
        for (; !rs.eof(); rs.siguiente()) unidades << rs.texto(QStringLiteral("uni_des"));
    } catch (const ErrorBD&) {
    }
    h.set_lista(3, r, unidades.join(QLatin1Char('\t')));
    h.escribir_texto(4, r, QStringLiteral("0,00"));
    h.escribir_texto(5, r, QStringLiteral("0"));
    h.escribir_numero(6, r, 0);
    if (h.tipo(7, r) != TipoCelda::Casilla) h.escribir_casilla(7, r, false);
    if (h.tipo(8, r) != TipoCelda::Casilla) h.escribir_casilla(8, r, false);
    h.ocultar_columna(5);
    h.ocultar_columna(6);
    const double anchos[] = {14, 40, 14, 14, 0, 0, 6, 6};
    for (int c = 1; c <= 8; ++c)
        if (anchos[c - 1] > 0) h.set_ancho_columna(c, anchos[c - 1]);
}

void FrmComponente::reiniciar_grilla_componentes() {
    grilla_->limpiar();
    grilla_->set_columnas(8);
    grilla_->set_filas(0);
    grilla_->set_filas(1);
    inicializar_fila_componente();
    fpComponente->aplicar_estructura();
}

void FrmComponente::calcular_total_componentes() {
    double total = 0;
    for (int r = 1; r <= grilla_->filas(); ++r) {
        double v = 0;
        if (numerico(grilla_->texto(4, r), v)) total += v;
    }
    txtTotal->setText(formatear_numero(total, empresa().formato_numero));
}

void FrmComponente::quitar_filas_vacias() {
    Hoja& h = *grilla_;
    for (int r = h.filas(); r >= 2; --r) {
        if (!h.texto(1, r).isEmpty()) continue;
        // Rows below move up.
        for (int s = r; s < h.filas(); ++s)
            for (int c = 1; c <= 8; ++c) {
                h.escribir(c, s, h.dato(c, s + 1));
                h.set_lista(c, s, h.lista(c, s + 1));
            }
        h.set_filas(h.filas() - 1);
    }
    fpComponente->aplicar_estructura();
}

// ---------------------------------------------------------------- toolbar

void FrmComponente::incluir_formula() {
    if (!permiso_escritura(kMenu, 1)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    cmbAlmacen->setCurrentIndex(0);
    alternar_botones_toolbar(Barra, false);
    SSComponente->setEnabled(true);
    traspaso_produccion().produccion_componente = 0;
    txtcodart->setFocus();
}

void FrmComponente::buscar_formula() {
    Traspaso& t = traspaso();
    t.busqueda_valor2.clear();
    t.busqueda_tipo = 21;
    t.busqueda_texto = txtcodart->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBPro"));
    bool ok = false;
    const int id = t.busqueda_valor2.trimmed().toInt(&ok);
    if (!ok) return;
    alternar_botones_toolbar(Barra, false);
    SSComponente->setEnabled(true);
    traspaso_produccion().produccion_componente = id;
    cargar_formula();
}

void FrmComponente::cargar_formula() {
    if (bill() < 1) return;
    Formula f;
    try {
        if (!morvel::cargar_formula(bill(), f)) return;
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT descripcion FROM articulos WHERE codigo = ?"), {f.enc_art});
        txtdescArt->setText(rs.eof() ? QString() : rs.texto(QStringLiteral("descripcion")));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    txtcodart->setText(f.enc_art);
    asignar_texto_combo(cmbMaquina, QStringLiteral("SELECT maq_id, ") +
                                        sesion().concatenar(QStringLiteral("maq_des"), QStringLiteral("maq_cod")) +
                                        QStringLiteral(" FROM maquinaria WHERE maq_id = %1").arg(f.enc_maq));
    txtCantidad->setText(numero_editable(f.enc_cant));  // as stored
    asignar_texto_combo(cmbUnidad, QStringLiteral("SELECT uni_id, uni_des FROM unidad WHERE uni_id = %1").arg(f.enc_uni));
    txtHora->setText(numero_editable(f.enc_hora));
    cmbEjec->setCurrentIndex(f.enc_min == 1 ? 1 : 0);
    txtObser->setText(f.enc_obser);
    txtLote->setText(QString::number(f.enc_lote));
    chkBatch->setChecked(f.enc_batch);
    chkDerivados->setChecked(f.enc_der);
    txtTotal->setText(formatear_numero(f.enc_total, empresa().formato_numero));
    const int i = f.enc_alm > 0 ? cmbAlmacen->findData(f.enc_alm) : 0;
    cmbAlmacen->setCurrentIndex(i >= 0 ? i : 0);
    Hoja& h = *grilla_;
    h.limpiar();
    h.set_columnas(8);
    h.set_filas(0);
    for (const RenglonFormula& r : f.renglones) {
        h.set_filas(h.filas() + 1);
        inicializar_fila_componente();
        const int n = h.filas();
        h.escribir_texto(1, n, r.ren_art);
        h.escribir_texto(2, n, r.ren_des);
        h.escribir_texto(3, n, buscar_descripcion_por_id(r.ren_uni, QStringLiteral("unidad")));
        h.escribir_texto(4, n, formatear_decimales(r.ren_cant, 5));
        h.escribir_texto(5, n, QString::number(r.ren_uni));
        h.escribir_numero(6, n, r.ren_id);
        h.escribir_casilla(7, n, r.ren_fijo);
        h.escribir_casilla(8, n, r.ren_merma);
    }
    if (h.filas() == 0) {
        h.set_filas(1);
        inicializar_fila_componente();
    }
    fpComponente->aplicar_estructura();
    calcular_total_componentes();
}

void FrmComponente::guardar_formula() {
    if (!permiso_escritura(kMenu, 2)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    double cantidad = 0, hora = 0, lote = 0;
    if (txtcodart->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar un batch"));
        return;
    }
    if (clave_item(cmbMaquina) == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar una maquinaria"));
        return;
    }
    if (!numerico(txtCantidad->text(), cantidad)) {
        mostrar_advertencia(QStringLiteral("Debe especificar una cantidad"));
        return;
    }
    if (clave_item(cmbUnidad) == 0) {
        mostrar_advertencia(QStringLiteral("Debe especificar una unidad"));
        return;
    }
    if (!numerico(txtLote->text(), lote)) txtLote->setText(QStringLiteral("0"));
    if (!numerico(txtHora->text(), hora) || cmbEjec->currentText().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar la ejecución"));
        return;
    }
    if (txtObser->text().isEmpty()) {
        mostrar_advertencia(QStringLiteral("Debe especificar una descripción"));
        return;
    }
    if (!preguntar(QStringLiteral("¿Confirma guardar los componentes?"))) return;
    Formula f;
    f.enc_id = bill();
    f.enc_art = txtcodart->text().trimmed();
    f.enc_maq = clave_item(cmbMaquina);
    f.enc_cant = cantidad;
    f.enc_uni = clave_item(cmbUnidad);
    f.enc_hora = hora;
    f.enc_min = cmbEjec->currentIndex();
    f.enc_obser = txtObser->text();
    f.enc_lote = txtLote->text().toInt();
    f.enc_batch = chkBatch->isChecked();
    f.enc_der = chkDerivados->isChecked();
    f.enc_alm = cmbAlmacen->currentIndex() > 0 ? cmbAlmacen->currentData().toInt() : 0;
    numerico(txtTotal->text(), f.enc_total);
    const Hoja& h = *grilla_;
    for (int r = 1; r <= h.filas(); ++r) {
        RenglonFormula l;
        l.ren_art = h.texto(1, r);
        l.ren_des = h.texto(2, r);
        l.ren_uni = buscar_id_por_descripcion(h.texto(3, r), QStringLiteral("unidad"));
        numerico(h.texto(4, r), l.ren_cant);
        l.ren_id = int(h.numero(6, r));
        l.ren_fijo = h.dato(7, r).toBool();
        l.ren_merma = h.dato(8, r).toBool();
        f.renglones.push_back(l);
    }
    try {
        traspaso_produccion().produccion_componente = morvel::guardar_formula(f);
    } catch (const ErrorBD& e) {
        traspaso_produccion().produccion_componente = f.enc_id;
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito"));
    cancelar_formula();
}

void FrmComponente::eliminar_formula() {
    if (!permiso_escritura(kMenu, 3)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    if (bill() <= 0) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el componente ") + txtdescArt->text() + QLatin1Char('?'))) return;
    try {
        morvel::eliminar_formula(bill());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!"));
    cancelar_formula();
}

void FrmComponente::cancelar_formula() {
    alternar_botones_toolbar(Barra, true);
    limpiar_formulario(this);
    txtLote->setText(QStringLiteral("0"));
    cmbMaquina->setCurrentIndex(cmbMaquina->count() > 0 ? 0 : -1);
    cmbUnidad->setCurrentIndex(cmbUnidad->count() > 0 ? 0 : -1);
    cmbAlmacen->setCurrentIndex(cmbAlmacen->count() > 0 ? 0 : -1);
    cmbEjec->setCurrentIndex(0);
    SSComponente->setEnabled(false);
    traspaso_produccion().produccion_componente = 0;
    reiniciar_grilla_componentes();
    txtTotal->clear();
}

// ---------------------------------------------------------------- grid editing

void FrmComponente::buscar_articulo_fila(int fila) { buscar_articulo_renglon(*grilla_, fila, 5); }

void FrmComponente::agregar_fila_al_final(int fila) {
    Hoja& h = *grilla_;
    if (h.texto(1, fila).isEmpty() || fila != h.filas()) return;
    h.set_filas(h.filas() + 1);
    inicializar_fila_componente();
    fpComponente->aplicar_estructura();
    fpComponente->setCurrentIndex(fpComponente->modelo()->index(h.filas() - 1, 0));
}

void FrmComponente::eliminar_fila(int fila) {
    if (!permiso_escritura(kMenu, 3)) {
        mostrar_advertencia(kSinPermiso);
        return;
    }
    Hoja& h = *grilla_;
    if (h.filas() <= 1) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar el componente?"))) return;
    try {
        eliminar_renglon_formula(int(h.numero(6, fila)));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    for (int s = fila; s < h.filas(); ++s)
        for (int c = 1; c <= 8; ++c) {
            h.escribir(c, s, h.dato(c, s + 1));
            h.set_lista(c, s, h.lista(c, s + 1));
        }
    h.set_filas(h.filas() - 1);
    fpComponente->aplicar_estructura();
    calcular_total_componentes();
}

void FrmComponente::flecha_arriba(int fila) {
    Hoja& h = *grilla_;
    if (h.filas() > 1 && h.texto(1, fila).isEmpty()) {
        h.set_filas(h.filas() - 1);
        fpComponente->aplicar_estructura();
    }
    calcular_total_componentes();
}

bool FrmComponente::salir_celda(int columna, int fila) {
    Hoja& h = *grilla_;
    if (fila < 1 || fila > h.filas()) return true;
    if (columna == 1 && h.texto(1, fila).isEmpty()) return false;
    if (columna == 3)
        h.escribir_texto(5, fila, QString::number(buscar_id_por_descripcion(h.texto(3, fila), QStringLiteral("unidad"))));
    calcular_total_componentes();
    return true;
}

bool FrmComponente::eventFilter(QObject* o, QEvent* e) {
    if (o == txtcodart && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F4) {
        buscar_producto(true);
        return true;
    }
    if (o == fpComponente && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const QModelIndex i = fpComponente->currentIndex();
        const int fila = i.row() + 1, columna = i.column() + 1;
        if (e->type() == QEvent::KeyPress && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            if (columna == 1) buscar_articulo_fila(fila);
            if (columna == 8) {
                agregar_fila_al_final(fila);
                return true;
            }
            if (columna < 8) fpComponente->setCurrentIndex(fpComponente->modelo()->index(i.row(), i.column() + 1));
            return true;
        }
        if (e->type() == QEvent::KeyPress && k->key() == Qt::Key_Down && columna == 8 && fila == grilla_->filas()) {
            agregar_fila_al_final(fila);
            return true;
        }
        if (e->type() == QEvent::KeyRelease && k->key() == Qt::Key_Up) flecha_arriba(fila);
        if (e->type() == QEvent::KeyRelease && k->key() == Qt::Key_Delete) eliminar_fila(fila);
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace morvel
