#include "production/frm_mano_obra.h"

#include "core/contexto_menu.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/negocio/nomina.h"
#include "core/negocio/numeracion.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/caja_numero.h"
#include "core/valores.h"
#include "core/traspaso_produccion.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "inventory/almacenes.h"
#include "production/celdas_produccion.h"
#include "production/grilla_produccion.h"
#include "production/registro_mano_obra.h"
#include "production/trabajador_produccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace morvel {

namespace {

const QString kExito = QStringLiteral("Proceso realizado con Éxito!!");

int id_combo(const QComboBox* c, int caracteres) {
    if (c->currentIndex() < 1) return 0;
    return valor_oculto_combo(c->currentText(), caracteres).trimmed().toInt();
}

bool numero_de(const QLineEdit* c, double& v) { return leer_numero_regional(c->text().trimmed(), v); }

}  // namespace

FrmManoObra::FrmManoObra(QWidget* padre) : QDialog(padre), grilla_(std::make_unique<Hoja>()) {
    setObjectName(QStringLiteral("FrmManoObra"));
    setWindowTitle(QStringLiteral("Mano de Obra"));
    auto* capa = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    capa->addWidget(SSTab1);
    auto* tab1 = new QWidget(SSTab1);
    auto* tab2 = new QWidget(SSTab1);
    SSTab1->addTab(tab1, QStringLiteral("Datos Generales"));
    SSTab1->addTab(tab2, QStringLiteral("Avanzado"));
    auto caja = [](QWidget* p, const char* n, bool solo_lectura = false) {
        auto* c = new QLineEdit(p);
        c->setObjectName(QLatin1String(n));
        c->setReadOnly(solo_lectura);
        return c;
    };
    auto lista = [](QWidget* p, const char* n) {
        auto* c = new QComboBox(p);
        c->setObjectName(QLatin1String(n));
        return c;
    };
    auto* g = new QGridLayout(tab1);
    cmbClas = lista(tab1, "cmbClas");
    cmdCla = new QPushButton(QStringLiteral("..."), tab1);
    cmdCla->setObjectName(QStringLiteral("cmdCla"));
    txtCodigo = caja(tab1, "txtCodigo");
    txtNombre = caja(tab1, "txtNombre", true);
    txtNombre->setEnabled(false);
    cmbDpto = lista(tab1, "cmbDpto");
    txtOp = caja(tab1, "txtOp");
    DTPFecha = new CajaFecha(tab1);
    DTPFecha->setObjectName(QStringLiteral("DTPFecha"));
    DTPFecha->setCalendarPopup(true);
    DTPVence = new CajaFecha(tab1);
    DTPVence->setObjectName(QStringLiteral("DTPVence"));
    DTPVence->setCalendarPopup(true);
    chkVence = new QCheckBox(tab1);
    chkVence->setObjectName(QStringLiteral("chkVence"));
    DtpHora1 = new QTimeEdit(tab1);
    DtpHora1->setObjectName(QStringLiteral("DtpHora1"));
    DtpHora1->setDisplayFormat(QStringLiteral("HH:mm"));
    DtpHora2 = new QTimeEdit(tab1);
    DtpHora2->setObjectName(QStringLiteral("DtpHora2"));
    DtpHora2->setDisplayFormat(QStringLiteral("HH:mm"));
    txtCp = caja(tab1, "txtCp");
    txtHora = caja(tab1, "txtHora");
    limitar_digitos({{txtCp, QStringLiteral("Cantidad Producida")},
                     {txtHora, QStringLiteral("Tiempo descanso(Horas)")}});
    cmbMaquina = lista(tab1, "cmbMaquina");
    txtObser = caja(tab1, "txtObser");
    lblStatus = new QLabel(QStringLiteral("PENDIENTE"), tab1);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    int f = 0;
    auto fila = [&](const char* etiqueta, QWidget* w, QWidget* w2 = nullptr) {
        g->addWidget(new QLabel(QString::fromUtf8(etiqueta), tab1), f, 0);
        g->addWidget(w, f, 1, 1, w2 ? 1 : 2);
        if (w2) g->addWidget(w2, f, 2);
        ++f;
    };
    fila("Tipo Tarea:", cmbClas, cmdCla);
    fila("Trabajador:", txtCodigo, txtNombre);
    fila("Departamento:", cmbDpto);
    fila("Orden Producción:", txtOp);
    fila("Fecha:", DTPFecha);
    fila("Fecha Fin:", DTPVence, chkVence);
    fila("Hora Inicio:", DtpHora1);
    fila("Hora Fin:", DtpHora2);
    fila("Cantidad Producida:", txtCp);
    fila("Tiempo descanso(Horas):", txtHora);
    fila("Maquinaria:", cmbMaquina);
    fila("Observaciones:", txtObser);
    g->addWidget(lblStatus, f++, 1);
    // (the status it holds is shown nowhere)
    lblStatus->hide();

    // The resource, its formula, the lot, the deviated units and the materials.
    auto* g2 = new QGridLayout(tab2);
    txtcodart = caja(tab2, "txtcodart");
    txtDescArt = caja(tab2, "txtDescArt", true);
    txtDescArt->setEnabled(false);
    cmbComponente = lista(tab2, "cmbComponente");
    txtNroLote = caja(tab2, "txtNroLote");
    txtCd = caja(tab2, "txtCd");
    limitar_digitos(txtCd, QStringLiteral("Cantidad Desviada"));
    lblArt = new QLabel(QStringLiteral("Cod Recurso:"), tab2);
    lblArt->setObjectName(QStringLiteral("lblArt"));
    lblArt->installEventFilter(this);
    g2->addWidget(lblArt, 0, 0);
    g2->addWidget(txtcodart, 0, 1);
    g2->addWidget(txtDescArt, 0, 2);
    Label5 = new QLabel(QStringLiteral("Componentes:"), tab2);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->installEventFilter(this);
    g2->addWidget(Label5, 1, 0);
    g2->addWidget(cmbComponente, 1, 1, 1, 2);
    // The lot and the deviated units keep what a record brings and are saved with it, hidden
    // with their labels: nothing in the form shows them.
    auto* lblLote = new QLabel(QStringLiteral("Número de Lote:"), tab2);
    auto* lblCd = new QLabel(QStringLiteral("Cantidad Desviada:"), tab2);
    g2->addWidget(lblLote, 2, 0);
    g2->addWidget(txtNroLote, 2, 1);
    g2->addWidget(lblCd, 3, 0);
    g2->addWidget(txtCd, 3, 1);
    for (QWidget* w : {static_cast<QWidget*>(lblLote), static_cast<QWidget*>(txtNroLote), static_cast<QWidget*>(lblCd),
                       static_cast<QWidget*>(txtCd)})
        w->hide();
    grilla_->set_columnas(8);
    grilla_->set_titulos_columnas({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Almacén"),
                                   QStringLiteral("Cantidad"), QStringLiteral("Ubicación"), QStringLiteral("Lote"),
                                   QStringLiteral("Vencimiento"), QStringLiteral("Costo")});
    for (int c = 5; c <= 8; ++c) grilla_->ocultar_columna(c);
    fpComponente = new VistaHoja(*grilla_, tab2);
    fpComponente->setObjectName(QStringLiteral("fpComponente"));
    g2->addWidget(fpComponente, 4, 0, 1, 3);

    auto* botones = new QHBoxLayout;
    cmdAdd = new QPushButton(QStringLiteral("Guardar"), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAdd->setToolTip(QStringLiteral("Actualiza la mano de obra"));
    cmdEli = new QPushButton(QStringLiteral("Eliminar"), this);
    cmdEli->setObjectName(QStringLiteral("cmdEli"));
    cmdEli->setToolTip(QStringLiteral("Elimina el registro seleccionado"));
    cmdSalir = new QPushButton(QStringLiteral("Salir"), this);
    cmdSalir->setObjectName(QStringLiteral("cmdSalir"));
    cmdSalir->setToolTip(QStringLiteral("Cierra el formulario"));
    for (QPushButton* b : {cmdAdd, cmdEli, cmdSalir}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    capa->addLayout(botones);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmManoObra::validar_mano_obra);
    connect(cmdEli, &QPushButton::clicked, this, &FrmManoObra::eliminar_mano_obra);
    connect(cmdSalir, &QPushButton::clicked, this, &QDialog::reject);
    connect(txtCodigo, &QLineEdit::returnPressed, this, [this] { entrar_trabajador_produccion(txtCodigo->text(), txtCodigo, txtNombre, cmbDpto); });
    al_salir(txtcodart, [this] { cargar_formulas_recurso(); });
    connect(txtcodart, &QLineEdit::returnPressed, this, &FrmManoObra::buscar_recurso);
    txtcodart->installEventFilter(this);
    fpComponente->installEventFilter(this);
    confirmar_editores_con_enter(fpComponente);
    connect(cmbComponente, &QComboBox::activated, this, &FrmManoObra::cargar_componentes);
    al_salir(txtCp, [this] {
        double v = 0;
        if (numero_de(txtCp, v)) cargar_componentes();
    });
    connect(txtOp, &QLineEdit::returnPressed, this, [this] {
        Traspaso& t = traspaso();
        t.busqueda_codigo.clear();
        t.busqueda_texto = txtOp->text();
        t.busqueda_tipo = 26;
        mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
        if (!t.busqueda_codigo.isEmpty()) txtOp->setText(t.busqueda_codigo);
    });
    connect(cmdCla, &QPushButton::clicked, this, [this] { editar_combo_tipos_tarea(cmbClas); });

    // Opening.
    const QDateTime momento = ahora();
    DTPFecha->setDate(momento.date());
    DTPVence->setDate(momento.date());
    chkVence->setChecked(false);
    const QTime hora(momento.time().hour(), momento.time().minute());
    DtpHora1->setTime(hora);
    DtpHora2->setTime(hora);
    cargar_tipos_tarea();
    aplicar_estilo_formulario(this);
    cargar_combo(QStringLiteral("(Seleccione)"), cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto"));
    cargar_combo(QStringLiteral("(Seleccione)"), cmbMaquina,
                 QStringLiteral("SELECT maq_id, CONCAT(maq_des, ' ', maq_cod) FROM maquinaria ORDER BY maq_des"));
    cargar_formulas_recurso();
    mo_id_ = traspaso_produccion().mano_obra_modo;
    if (mo_id_ > 0) cargar();
}

FrmManoObra::~FrmManoObra() = default;

void FrmManoObra::cargar_tipos_tarea() {
    cargar_combo(QStringLiteral("(Seleccione)"), cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 2"));
}

namespace {
// The formulas of a resource, and those that have no lines yet.
const QString kFormulasRecurso = QStringLiteral(
    "SELECT enc_id, enc_obser FROM enccomponente WHERE enc_art = ? OR enc_id NOT IN (SELECT ren_com FROM rencomponente) "
    "ORDER BY enc_id");
}  // namespace

void FrmManoObra::cargar_formulas_recurso() {
    const int posicion = cmbComponente->currentIndex();
    cmbComponente->clear();
    cmbComponente->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(kFormulasRecurso, {txtcodart->text().trimmed()});
        for (; !rs.eof(); rs.siguiente())
            cmbComponente->addItem(item_combo_relleno(rs.texto(QStringLiteral("enc_obser")), rs.texto(QStringLiteral("enc_id"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    // A formula chosen before is chosen again, and its lines fill the grid.
    if (posicion > 0 && posicion < cmbComponente->count()) {
        cmbComponente->setCurrentIndex(posicion);
        cargar_componentes();
    } else {
        cmbComponente->setCurrentIndex(0);
    }
}

void FrmManoObra::cargar_componentes() {
    traspaso_produccion().produccion_componente = 0;
    double producida = 0;
    if (!numero_de(txtCp, producida) || cmbComponente->currentIndex() < 1) return;
    const int formula = id_combo(cmbComponente, 10);
    traspaso_produccion().produccion_componente = formula;
    ManoObra m;
    try {
        m.materiales = componentes_formula(formula, producida);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    mostrar_materiales(m);
}

void FrmManoObra::mostrar_materiales(const ManoObra& m) {
    Hoja& h = *grilla_;
    h.set_filas(0);
    h.set_filas(int(m.materiales.size()));
    int r = 1;
    for (const MaterialManoObra& l : m.materiales) {
        llenar_celda_almacenes_por_uso(r, 3, h, 2);
        h.escribir_texto(1, r, l.codigo);
        h.escribir_texto(2, r, l.descripcion);
        h.escribir_texto(3, r, l.almacen > 0 ? buscar_descripcion_almacen(l.almacen) : QString());
        h.escribir_numero(4, r, l.cantidad);
        h.escribir_numero(5, r, l.ubicacion);
        h.escribir_texto(6, r, l.lote);
        h.escribir_texto(7, r, l.vencimiento.isValid() ? l.vencimiento.toString(Qt::ISODate) : QString());
        h.escribir_numero(8, r, l.costo);
        ++r;
    }
    fpComponente->aplicar_estructura();
}

void FrmManoObra::cargar() {
    ManoObra m;
    try {
        if (!cargar_mano_obra(mo_id_, m)) return;
        DTPFecha->setDate(m.fecha);
        txtCodigo->setText(QString::number(m.trabajador));
        txtNombre->setText(describir_trabajador(m.trabajador));
        asignar_texto_combo(cmbDpto, QStringLiteral("SELECT dpt_id, dpt_des FROM dpto WHERE dpt_id = %1").arg(m.dpto));
        asignar_texto_combo(cmbClas, QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_id = %1").arg(m.tarea));
        txtcodart->setText(m.articulo);
        txtcodart->setEnabled(false);
        txtDescArt->setText(m.articulo.isEmpty() ? QString() : descripcion_articulo(m.articulo));
        txtOp->setText(QString::number(m.orden));
        DtpHora1->setTime(m.hora_inicio);
        DtpHora2->setTime(m.hora_fin);
        txtCp->setText(formatear_decimales(m.producida, 2));
        txtCd->setText(formatear_decimales(m.desviada, 2));
        lblStatus->setText(m.estado);
        txtObser->setText(m.observacion);
        txtNroLote->setText(m.lote);
        txtHora->setText(formatear_decimales(m.descanso, 2));
        if (m.maquina > 0)
            asignar_texto_combo(cmbMaquina,
                                QStringLiteral("SELECT maq_id, CONCAT(maq_des, ' ', maq_cod) FROM maquinaria WHERE maq_id = %1").arg(m.maquina));
        if (m.fecha_fin.isValid()) {
            DTPVence->setDate(m.fecha_fin);
            chkVence->setChecked(true);
        }
        cargar_formulas_recurso();
        // The formula and the materials of the record, so that saving again keeps them.
        if (m.formula > 0)
            for (int i = 1; i < cmbComponente->count(); ++i)
                if (valor_oculto_combo(cmbComponente->itemText(i), 10).trimmed().toInt() == m.formula) {
                    cmbComponente->setCurrentIndex(i);
                    break;
                }
        mostrar_materiales(m);
        // A loaded record changes its formula through "Componentes:" only.
        cmbComponente->setEnabled(false);
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmManoObra::leer(ManoObra& m) const {
    m.mo_id = mo_id_;
    m.fecha = DTPFecha->date();
    m.trabajador = txtCodigo->text().trimmed().toInt(&m.trabajador_numerico);
    m.dpto = id_combo(cmbDpto, 50);
    m.articulo = txtcodart->text().trimmed();
    m.orden = txtOp->text().trimmed().toInt();
    double v = 0;
    m.producida = numero_de(txtCp, v) ? v : 0;
    m.desviada = numero_de(txtCd, v) ? v : 0;
    m.observacion = txtObser->text();
    m.hora_inicio = DtpHora1->time();
    m.hora_fin = DtpHora2->time();
    m.tarea = id_combo(cmbClas, 10);
    m.formula = id_combo(cmbComponente, 10);
    m.lote = txtNroLote->text();
    m.fecha_fin = chkVence->isChecked() ? DTPVence->date() : QDate();
    m.maquina = id_combo(cmbMaquina, 50);
    m.descanso = numero_de(txtHora, v) ? v : 0;
    m.estado = lblStatus->text();
    const Hoja& h = *grilla_;
    for (int r = 1; r <= h.filas(); ++r) {
        MaterialManoObra l;
        l.codigo = h.texto(1, r);
        if (l.codigo.trimmed().isEmpty()) continue;
        l.descripcion = h.texto(2, r);
        l.almacen = h.texto(3, r).trimmed().isEmpty() ? 0 : buscar_id_almacen(h.texto(3, r));
        l.cantidad = h.numero(4, r);
        l.ubicacion = int(h.numero(5, r));
        l.lote = h.texto(6, r).trimmed();
        l.vencimiento = QDate::fromString(h.texto(7, r).trimmed(), Qt::ISODate);
        if (!l.vencimiento.isValid()) l.vencimiento = QDate::fromString(h.texto(7, r).trimmed(), QStringLiteral("dd/MM/yyyy"));
        l.costo = h.numero(8, r);
        m.materiales.push_back(l);
    }
}

void FrmManoObra::validar_mano_obra() {
    ManoObra m;
    try {
        leer(m);
        bool orden = false;
        txtOp->text().trimmed().toInt(&orden);
        double v = 0;
        const QString motivo = morvel::validar_mano_obra(m, orden, numero_de(txtCp, v));
        if (!motivo.isEmpty()) {
            mostrar_advertencia(motivo);
            return;
        }
        if (!preguntar(QStringLiteral("¿Confirma guardar la mano de obra del trabajador ") + txtNombre->text() + QStringLiteral("?")))
            return;
        if (!numero_de(txtCd, v)) txtCd->setText(QStringLiteral("0,00"));
        guardar_mano_obra(m);
        mostrar_informacion(kExito);
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmManoObra::eliminar_mano_obra() {
    if (mo_id_ <= 0) return;
    if (!preguntar(QStringLiteral("¿Confirma eliminar la mano de obra?"))) return;
    try {
        morvel::eliminar_mano_obra(mo_id_);
        mostrar_informacion(kExito);
        accept();
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

QString FrmManoObra::elegir_articulo(const QString& texto) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_texto = texto;
    t.busqueda_tipo = 1;
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    return t.busqueda_codigo;
}

void FrmManoObra::buscar_recurso() {
    const QString codigo = elegir_articulo(txtcodart->text());
    txtcodart->setText(codigo);
    try {
        txtDescArt->setText(codigo.isEmpty() ? QString() : descripcion_articulo(codigo));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_formulas_recurso();
}

void FrmManoObra::reemplazar_recurso() {
    if (txtcodart->isEnabled()) return;
    const QString codigo = elegir_articulo(txtcodart->text());
    if (codigo.isEmpty() || !preguntar(QStringLiteral("¿Confirma reemplazar el recurso actual?"))) return;
    txtcodart->setText(codigo);
    try {
        txtDescArt->setText(descripcion_articulo(codigo));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_formulas_recurso();
}

void FrmManoObra::detalles_lote(int fila) {
    Hoja& h = *grilla_;
    if (fila < 1 || fila > h.filas()) return;
    Traspaso& t = traspaso();
    t.articulo_codigo = h.texto(1, fila);
    t.lote_renglon = h.texto(6, fila);
    t.vencimiento_renglon = h.texto(7, fila);
    t.recordatorio_renglon = 0;  // the material rows keep no alert days
    if (!mostrar_formulario_por_nombre(QStringLiteral("FrmArtDeta"), QStringLiteral("Artículos Avanzado"))) return;
    h.escribir_texto(6, fila, t.lote_renglon);
    h.escribir_texto(7, fila, t.vencimiento_renglon);
}

void FrmManoObra::elegir_formula() {
    if (cmbComponente->isEnabled()) return;
    Traspaso& t = traspaso();
    t.lista_seleccion_modo = 4;
    t.valor_seleccionado = cmbComponente->currentIndex() > 0 ? QVariant(id_combo(cmbComponente, 10)) : QVariant();
    t.sql_texto = kFormulasRecurso;
    t.sql_valores = {txtcodart->text().trimmed()};
    mostrar_formulario_por_nombre(QStringLiteral("FrmvMaq"));
    t.sql_valores.clear();
    const QVariant elegida = t.valor_seleccionado;
    if (elegida.isNull() || !elegida.isValid()) {
        cmbComponente->setCurrentIndex(0);
        grilla_->set_filas(0);
        return;
    }
    for (int i = 1; i < cmbComponente->count(); ++i)
        if (valor_oculto_combo(cmbComponente->itemText(i), 10).trimmed() == a_texto(elegida).trimmed()) {
            cmbComponente->setCurrentIndex(i);
            break;
        }
    cargar_componentes();
}

bool FrmManoObra::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lblArt && evento->type() == QEvent::MouseButtonRelease) {
        reemplazar_recurso();
        return true;
    }
    if (objeto == Label5 && evento->type() == QEvent::MouseButtonRelease) {
        elegir_formula();
        return true;
    }
    if (evento->type() == QEvent::KeyRelease) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (objeto == txtcodart && tecla == Qt::Key_F4) {
            buscar_recurso();
            return true;
        }
        if (objeto == fpComponente && tecla == Qt::Key_F1) {
            detalles_lote(fpComponente->currentIndex().row() + 1);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmManoObra::validar_trabajador(const QString& texto) { buscar_trabajador_por_texto(texto); }

}  // namespace morvel
