#include "accounting/frm_cta_cont.h"

#include "accounting/plan_cuentas.h"
#include "core/contexto_menu.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/sql_comun.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/controles.h"
#include "core/ui/estilo.h"
#include "core/ui/eventos_usuario.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

void editar_conceptos_cuentas()
{
    Traspaso& t = traspaso();
    t.tabla_codigos = QStringLiteral("Clasificacion");
    t.tabla_codigos_largo = QStringLiteral("8");
    // the editor stays open after each save, whatever mode another form left
    contexto_menu().tabla_codigos_modo = 0;
    abrir_formulario_registrado(QStringLiteral("FrmClasif"), QStringLiteral("Conceptos"));
}

namespace {

const QString kSinPermiso = QStringLiteral("No posee los suficientes permisos para realizar esta operación");
const QString kRaiz = QStringLiteral("{raiz}");

QString si_no(bool b) { return b ? QStringLiteral("SI") : QStringLiteral("NO"); }

QString texto_item(const QString& codigo, const QString& descripcion) {
    const QString k = codigo.trimmed();
    const QString sangria = k.size() > 1 ? QString(k.size(), QLatin1Char(' ')) : QString();
    return sangria + codigo + QLatin1Char(' ') + descripcion;
}

}  // namespace

FrmCtaCont::FrmCtaCont(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("FrmCtaCont"));
    setWindowTitle(QStringLiteral("Cuentas Contables"));
    setProperty("Tag", QStringLiteral("Contabilidad"));
    auto* capa = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    Lista = control<QTreeWidget>(this, QStringLiteral("Lista"));
    Lista->setHeaderLabels({QStringLiteral("Código <> Descripción"), QStringLiteral("Descripción"), QStringLiteral("Movimientos"),
                            QStringLiteral("Estado de Resultado"), QStringLiteral("Balance General"), QStringLiteral("id"),
                            QStringLiteral("Debe"), QStringLiteral("boc"), QStringLiteral("Ajuste"),
                            QStringLiteral("Depreciable"), QStringLiteral("Dpto")});
    Lista->setRootIsDecorated(false);
    for (int c = 5; c <= 10; ++c) Lista->setColumnHidden(c, true);
    ArbolCC = control<QTreeWidget>(this, QStringLiteral("ArbolCC"));
    ArbolCC->setHeaderHidden(true);
    // the tree's one column as wide as its names (the tree scrolls sideways instead of cutting them)
    ArbolCC->header()->setStretchLastSection(false);
    ArbolCC->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    chkverCla = control<QCheckBox>(this, QStringLiteral("chkverCla"));
    chkverCla->setText(QStringLiteral("Ver Agrupado"));
    txtBuscar = control<QLineEdit>(this, QStringLiteral("txtBuscar"));
    cmdBuscar = boton_nombre(this, QStringLiteral("cmdBuscar"), QStringLiteral("Buscar"));
    lblProcesando = control<QLabel>(this, QStringLiteral("lblProcesando"));
    lblProcesando->setText(QStringLiteral("Espere Procesando....."));
    lblProcesando->hide();
    auto* busqueda = new QHBoxLayout;
    busqueda->addWidget(new QLabel(QStringLiteral("Buscar Cuenta:"), this));
    busqueda->addWidget(txtBuscar, 1);
    busqueda->addWidget(cmdBuscar);
    izquierda->addLayout(busqueda);
    izquierda->addWidget(Lista, 1);
    izquierda->addWidget(chkverCla);
    izquierda->addWidget(ArbolCC, 1);
    izquierda->addWidget(lblProcesando);
    capa->addLayout(izquierda, 3);

    auto* derecha = new QGridLayout;
    Label1 = control<QLabel>(this, QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("Código:"));
    Label1->installEventFilter(this);
    txtCodigo = control<QLineEdit>(this, QStringLiteral("txtCodigo"));
    txtDescrip = control<QLineEdit>(this, QStringLiteral("txtDescrip"));
    // leaving the description puts an account that takes movements in proper case
    al_salir(txtDescrip, [this] {
        if (cmbMov->currentText() == QLatin1String("SI")) txtDescrip->setText(nombre_propio(txtDescrip->text()));
    });
    cmbMov = control<QComboBox>(this, QStringLiteral("cmbMov"));
    cmbMov->addItems({QStringLiteral("SI"), QStringLiteral("NO")});
    cmbMov->setCurrentIndex(-1);
    cmbDebe = control<QComboBox>(this, QStringLiteral("cmbDebe"));
    cmbDebe->addItems({QStringLiteral("DEBE"), QStringLiteral("HABER")});
    cmbDebe->setCurrentIndex(-1);
    chkEdoRes = control<QCheckBox>(this, QStringLiteral("chkEdoRes"));
    chkEdoRes->setText(QStringLiteral("Estado de Resultados"));
    chkBalGen = control<QCheckBox>(this, QStringLiteral("chkBalGen"));
    chkBalGen->setText(QStringLiteral("Estado de Situación Financiera"));
    chkBoC = control<QCheckBox>(this, QStringLiteral("chkBoC"));
    chkBoC->setText(QStringLiteral("Banco o Caja"));
    chkApI = control<QCheckBox>(this, QStringLiteral("chkApI"));
    chkApI->setText(QStringLiteral("Ajuste por Inflación"));
    chkDep = control<QCheckBox>(this, QStringLiteral("chkDep"));
    chkDep->setText(QStringLiteral("Depreciable"));
    cmbDpto = control<QComboBox>(this, QStringLiteral("cmbDpto"));
    cmdConcepto = boton_nombre(this, QStringLiteral("cmdConcepto"), QStringLiteral("..."));
    cmdAgregar = boton_nombre(this, QStringLiteral("cmdAgregar"), QStringLiteral("Guardar"));
    cmdAgregar->setToolTip(QStringLiteral("Guarda la información de la cuenta contable"));
    cmdEliminar = boton_nombre(this, QStringLiteral("cmdEliminar"), QStringLiteral("Eliminar"));
    cmdEliminar->setToolTip(QStringLiteral("Elimina la cuenta contable"));
    cmdActN = boton_nombre(this, QStringLiteral("cmdActN"), QStringLiteral("Conver"));
    cmdActN->setToolTip(QStringLiteral("Coloca en mayúscula las cuentas que no permiten movimientos y en minúsculas las que si permiten"));
    cmdImportar = boton_nombre(this, QStringLiteral("cmdImportar"), QStringLiteral("Importar"));
    cmdImportar->setToolTip(QStringLiteral("Importa la información desde una empresa o desde un archivo de Excel"));
    int f = 0;
    derecha->addWidget(Label1, f, 0);
    derecha->addWidget(txtCodigo, f++, 1, 1, 2);
    derecha->addWidget(new QLabel(QStringLiteral("Descripción:"), this), f, 0);
    derecha->addWidget(txtDescrip, f++, 1, 1, 2);
    derecha->addWidget(new QLabel(QStringLiteral("Pemite Movimiento:"), this), f, 0);
    derecha->addWidget(cmbMov, f++, 1);
    derecha->addWidget(cmbDebe, f++, 1);
    for (QCheckBox* c : {chkEdoRes, chkBalGen, chkBoC, chkApI, chkDep}) derecha->addWidget(c, f++, 0, 1, 3);
    derecha->addWidget(new QLabel(QStringLiteral("Conceptos:"), this), f, 0);
    derecha->addWidget(cmbDpto, f, 1);
    derecha->addWidget(cmdConcepto, f++, 2);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAgregar, cmdEliminar, cmdActN, cmdImportar}) botones->addWidget(b);
    derecha->addLayout(botones, f++, 0, 1, 3);
    derecha->setRowStretch(f, 1);
    capa->addLayout(derecha, 2);

    connect(cmdAgregar, &QPushButton::clicked, this, &FrmCtaCont::guardar);
    connect(cmdEliminar, &QPushButton::clicked, this, &FrmCtaCont::eliminar);
    connect(cmdActN, &QPushButton::clicked, this, &FrmCtaCont::convertir);
    connect(cmdImportar, &QPushButton::clicked, this, &FrmCtaCont::importar);
    connect(cmdBuscar, &QPushButton::clicked, this, &FrmCtaCont::buscar);
    connect(txtBuscar, &QLineEdit::returnPressed, this, [this] {
        cmdBuscar->setFocus();
        buscar();
    });
    connect(Lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* i) { elegir_item(i); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] {
        traspaso().tabla_codigos_largo = txtCodigo->text();
        QWidget* f = formulario(QStringLiteral("FrmDetCta"));  // none when the form is not registered
        if (!f) return mostrar_advertencia(mensaje_no_disponible(QStringLiteral("Detalles de la cuenta")));
        // the detail form names the account as the editor's boxes show it
        if (auto* l = f->findChild<QLabel*>(QStringLiteral("lblCuenta")))
            l->setText(txtCodigo->text() + QLatin1Char(' ') + txtDescrip->text());
        mostrar_formulario_modal(f);
    });
    connect(ArbolCC, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) {
        QString codigo = nodo->data(0, Qt::UserRole).toString();
        if (codigo.isEmpty() || codigo == kRaiz) return;
        codigo.remove(QLatin1Char('R'));
        try {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT * FROM plan_cuentas WHERE codigo = ?"), {codigo});
            if (rs.eof()) return;
            txtCodigo->setText(rs.texto(QStringLiteral("codigo")));
            txtDescrip->setText(rs.texto(QStringLiteral("descripcion")));
            cmbMov->setCurrentIndex(rs.entero(QStringLiteral("movimiento")) != 0 ? 0 : 1);
            chkEdoRes->setChecked(rs.entero(QStringLiteral("edo_resul")) != 0);
            chkBalGen->setChecked(rs.entero(QStringLiteral("bal_gen")) != 0);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    });
    connect(chkverCla, &QCheckBox::toggled, this, [this](bool agrupado) {
        guardar_ajuste(QStringLiteral("Corvina"), QStringLiteral("RegDsn"), QStringLiteral("pc"),
                       agrupado ? QStringLiteral("1") : QStringLiteral("0"));
        if (agrupado) cargar_arbol_agrupado();
        else cargar_arbol_plano();
    });
    connect(cmdConcepto, &QPushButton::clicked, this, [this] {
        const QString anterior = cmbDpto->currentText();
        editar_conceptos_cuentas();
        cargar_conceptos_cuenta();
        if (!anterior.isEmpty()) {
            const int i = cmbDpto->findText(anterior);
            if (i >= 0) cmbDpto->setCurrentIndex(i);
        }
    });

    aplicar_estilo_formulario(this);
    asignar_imagen_boton(cmdImportar, 15);
    asignar_imagen_boton(cmdActN, 13);
    asignar_imagen_boton(cmdAgregar, 2);
    asignar_imagen_boton(cmdEliminar, 4);
    cargar_conceptos_cuenta();
    registrar_auditoria(QStringLiteral("Entró ") + windowTitle(), this);
    cargar_lista_cuentas();
    resize(980, 600);
}

int FrmCtaCont::fcnColor(const QString& codigo) {
    try {
        Recordset rs;
        rs.abrir(primera_fila(QStringLiteral("das_registro FROM ren_asiento WHERE das_cc_asi = ?")), {codigo});
        return rs.eof() ? 0 : 255;
    } catch (const ErrorBD&) {
        return 0;
    }
}

void FrmCtaCont::cargar_conceptos_cuenta() {
    cmbDpto->clear();
    cmbDpto->addItem(QStringLiteral("(Seleccione)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 8 ORDER BY cla_des"));
        for (; !rs.eof(); rs.siguiente())
            cmbDpto->addItem(item_combo_relleno(rs.texto(QStringLiteral("cla_des")), rs.texto(QStringLiteral("cla_id"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbDpto->setCurrentIndex(0);
}

void FrmCtaCont::cargar_lista_cuentas() {
    Lista->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT * FROM plan_cuentas ORDER BY codigo"), {}, true);
        for (; !rs.eof(); rs.siguiente()) {
            const QString codigo = rs.texto(QStringLiteral("codigo"));
            const QString des = rs.texto(QStringLiteral("descripcion"));
            const bool mov = rs.entero(QStringLiteral("movimiento")) != 0;
            auto* i = new QTreeWidgetItem(QStringList{
                texto_item(codigo, des), des, si_no(mov), si_no(rs.entero(QStringLiteral("edo_resul")) != 0),
                si_no(rs.entero(QStringLiteral("bal_gen")) != 0), codigo,
                rs.entero(QStringLiteral("haber")) != 0 ? QStringLiteral("1") : QStringLiteral("0"),
                si_no(rs.entero(QStringLiteral("banco_caja")) != 0), si_no(rs.entero(QStringLiteral("aju_inf")) != 0),
                si_no(rs.entero(QStringLiteral("depreciable")) != 0), QString::number(rs.entero(QStringLiteral("dpto")))});
            if (!mov) {
                QFont fuente = i->font(0);
                fuente.setBold(true);
                for (int c = 0; c < 5; ++c) i->setFont(c, fuente);
                if (fcnColor(codigo) == 255)
                    for (int c = 0; c < 5; ++c) i->setForeground(c, Qt::red);
            }
            Lista->addTopLevelItem(i);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmCtaCont::cargar_arbol_plano() {
    lblProcesando->show();
    ArbolCC->clear();
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM plan_cuentas ORDER BY codigo"));
        for (; !rs.eof(); rs.siguiente()) {
            const QString k = rs.texto(QStringLiteral("codigo"));
            const QString sangria = k.trimmed().size() > 1 ? QString(k.trimmed().size(), QLatin1Char(' ')) : QString();
            ArbolCC->addTopLevelItem(new QTreeWidgetItem(QStringList{sangria + k + QStringLiteral("-") + rs.texto(QStringLiteral("descripcion"))}));
        }
    } catch (const ErrorBD&) {
    }
    lblProcesando->hide();
}

void FrmCtaCont::cargar_arbol_agrupado() {
    lblProcesando->show();
    ArbolCC->clear();
    auto* raiz = new QTreeWidgetItem(QStringList{QStringLiteral("Plan de Cuentas")});
    raiz->setData(0, Qt::UserRole, kRaiz);
    raiz->setIcon(0, imagen_cv(1));
    ArbolCC->addTopLevelItem(raiz);
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion, movimiento FROM plan_cuentas ORDER BY codigo"), {}, true);
        QStringList codigos;
        for (; !rs.eof(); rs.siguiente()) codigos << rs.texto(QStringLiteral("codigo"));
        QHash<QString, QTreeWidgetItem*> nodos;
        QTreeWidgetItem* grupo = nullptr;
        for (rs.primero(); !rs.eof(); rs.siguiente()) {
            const QString k = rs.texto(QStringLiteral("codigo"));
            auto* nodo = new QTreeWidgetItem(QStringList{QStringLiteral("<") + k + QStringLiteral(">- ") + rs.texto(QStringLiteral("descripcion"))});
            nodo->setData(0, Qt::UserRole, k + QLatin1Char('R'));
            const bool agrupa = rs.entero(QStringLiteral("movimiento")) == 0;
            nodo->setIcon(0, imagen_cv(agrupa ? 2 : 3));
            if (agrupa) {
                QTreeWidgetItem* padre = raiz;
                if (k.trimmed().size() > 1) {
                    const QString p = padre_cuenta_agrupada(k, codigos);
                    padre = nodos.value(p);
                    if (!padre) throw ErrorBD(QStringLiteral("No se encontró la cuenta de agrupación de ") + k);
                }
                padre->addChild(nodo);
                grupo = nodo;
            } else {
                if (!grupo) throw ErrorBD(QStringLiteral("No se encontró la cuenta de agrupación de ") + k);
                grupo->addChild(nodo);
            }
            nodos.insert(k.trimmed(), nodo);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;  // the label stays until the next build
    }
    raiz->setExpanded(true);
    lblProcesando->hide();
}

void FrmCtaCont::elegir_item(QTreeWidgetItem* i) {
    if (!i) return;
    cmbDpto->setCurrentIndex(0);
    txtCodigo->setText(i->text(5));
    txtDescrip->setText(i->text(1));
    cmbMov->setCurrentIndex(cmbMov->findText(i->text(2)));
    chkEdoRes->setChecked(i->text(3) == QLatin1String("SI"));
    chkBalGen->setChecked(i->text(4) == QLatin1String("SI"));
    cmbDebe->setCurrentIndex(i->text(6).toInt());
    chkBoC->setChecked(i->text(7) == QLatin1String("SI"));
    chkApI->setChecked(i->text(8) == QLatin1String("SI"));
    chkDep->setChecked(i->text(9) == QLatin1String("SI"));
    const int dpto = i->text(10).toInt();
    if (dpto > 0)
        for (int k = 1; k < cmbDpto->count(); ++k)
            if (valor_oculto_combo(cmbDpto->itemText(k)).trimmed().toInt() == dpto) cmbDpto->setCurrentIndex(k);
}

void FrmCtaCont::limpiar_campos_cuenta() {
    txtCodigo->clear();
    txtDescrip->clear();
    cmbMov->setCurrentIndex(-1);
    cmbDpto->setCurrentIndex(0);
    txtCodigo->setFocus();
}

bool FrmCtaCont::puede_modificar() {
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(2) == 0) {
        mostrar_advertencia(kSinPermiso);
        return false;
    }
    return true;
}

void FrmCtaCont::guardar() {
    if (txtCodigo->text().trimmed().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe colocar un codigo"));
    if (txtDescrip->text().isEmpty()) return mostrar_advertencia(QStringLiteral("Debe colocar una descripción"));
    CuentaContable k;
    k.codigo = txtCodigo->text();
    k.descripcion = txtDescrip->text();
    k.movimiento = cmbMov->currentText() == QLatin1String("SI");
    k.edo_resul = chkEdoRes->isChecked();
    k.bal_gen = chkBalGen->isChecked();
    k.haber = cmbDebe->currentIndex();
    k.banco_caja = chkBoC->isChecked();
    k.aju_inf = chkApI->isChecked();
    k.depreciable = chkDep->isChecked();
    k.dpto = cmbDpto->currentIndex() > 0 ? valor_oculto_combo(cmbDpto->currentText()).trimmed().toInt() : 0;
    if (!puede_modificar()) return;
    cerrar_recordsets_formulario();
    try {
        const bool nueva = guardar_cuenta_contable(conexion(), k);
        traspaso().auditoria_accion = nueva ? QStringLiteral("Registró") : QStringLiteral("Modificó");
        registrar_auditoria(traspaso().auditoria_accion + QLatin1Char(' ') + windowTitle() + QLatin1Char(' ') + k.codigo +
                                QLatin1Char(' ') + k.descripcion,
                            this);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_lista_cuentas();
    limpiar_campos_cuenta();
}

void FrmCtaCont::eliminar() {
    cerrar_recordsets_formulario();
    if (tiene_permiso_accion(0) != 0 || tiene_permiso_accion(3) == 0) return mostrar_advertencia(kSinPermiso);
    if (!preguntar(QStringLiteral("¿Desea eliminar la cuenta contable?"))) return;
    const QString codigo = txtCodigo->text();
    QString sustituta;
    try {
        if (fcnColor(codigo) == 255)
            sustituta = ui().entrada(QStringLiteral("Cuenta Contable"),
                                     QStringLiteral("Introduzca el numero de cuenta que sustituye a la que va a eliminar"), QString())
                            .value_or(QString());
        eliminar_cuenta_contable(conexion(), codigo, sustituta);
        traspaso().auditoria_accion = QStringLiteral("Eliminó");
        registrar_auditoria(QStringLiteral("Eliminó ") + windowTitle() + QLatin1Char(' ') + codigo + QLatin1Char(' ') +
                                txtDescrip->text(),
                            this);
    } catch (const ErrorBD& e) {
        return mostrar_advertencia(QString(), e.mensaje());
    }
    limpiar_campos_cuenta();
    cargar_lista_cuentas();
}

void FrmCtaCont::cambiar_codigo() {
    if (!puede_modificar()) return;
    const QString viejo = txtCodigo->text();
    const auto nuevo = ui().entrada(QStringLiteral("Contabilidad"), QStringLiteral("Introduzca el nuevo código contable"), viejo);
    if (nuevo && !nuevo->isEmpty() && *nuevo != viejo && preguntar(QStringLiteral("¿Confirma reemplazar la cuenta contable?"))) {
        try {
            cambiar_codigo_cuenta(conexion(), viejo, *nuevo);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
        }
    }
    // answered or not, the list is read again and the fields start empty
    cargar_lista_cuentas();
    limpiar_campos_cuenta();
}

void FrmCtaCont::convertir() {
    if (tiene_permiso_accion(0) != 0) return mostrar_advertencia(kSinPermiso);
    try {
        convertir_descripciones_cuentas(conexion());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cargar_lista_cuentas();
}

void FrmCtaCont::buscar() {
    const QString texto = txtBuscar->text();
    const int desde = Lista->currentItem() ? Lista->indexOfTopLevelItem(Lista->currentItem()) + 1 : 0;
    for (int i = desde; i < Lista->topLevelItemCount(); ++i) {
        if (Lista->topLevelItem(i)->text(0).contains(texto, Qt::CaseInsensitive)) {
            Lista->setCurrentItem(Lista->topLevelItem(i));
            Lista->setFocus();
            return;
        }
    }
    ui().mensaje(TipoMensaje::Advertencia, sesion().titulo_advertencia, QStringLiteral("Registro no encontrado"));
}

void FrmCtaCont::importar() {
    traspaso().busqueda_tipo = 0;
    if (tiene_permiso_accion(0) != 0) return mostrar_advertencia(kSinPermiso);
    if (!preguntar(QStringLiteral("¿Desea importar desde un archivo?"))) {
        mostrar_formulario_por_nombre(QStringLiteral("FrmMigrarPC"));
        cargar_lista_cuentas();
        return;
    }
    mostrar_informacion(QStringLiteral("El archivo a migrar debe tener lo siguiente:\r\nCódigo\r\nDescripción\r\n"
                                       "Cuenta de Movimiento(Si=-1 No=0)\r\nEstado de Resultado(Si=-1 No=0)\r\n"
                                       "Balance General(Si=-1 No=0)\r\nDebe(Si=-1 No=0)\r\n"));
    importar_plan_archivo();
}

void FrmCtaCont::importar_plan_archivo() {
    if (!preguntar(QStringLiteral("¿Desea cargar el plan de cuenta?"))) return;
    const QString ruta = ui().abrir_archivo(QStringLiteral("Abrir"), QString(),
                                            QStringLiteral("Texto (*.txt *.csv);;Todos los archivos (*)"));
    traspaso().ruta_archivo = ruta;
    if (ruta.isEmpty()) return mostrar_advertencia(QStringLiteral("No seleccionó ningún archivo"));
    const bool eliminar_todas = preguntar(QStringLiteral("¿Desea eliminar las cuentas contables?"));
    const bool con_titulo = preguntar(QStringLiteral("¿El archivo tiene título?"));
    const ResultadoImportacionPlan r = morvel::importar_plan_archivo(conexion(), ruta, eliminar_todas, con_titulo);
    // the file import ends with its message: the list is read again by the next save, delete or
    // code change
    if (!r.ok) mostrar_advertencia(QString(), r.error);
    else mostrar_informacion(QStringLiteral("Proceso Realizado con Éxito!!"));
}

bool FrmCtaCont::event(QEvent* e) {
    // the form's message, question and input boxes are dialogs of its own: the window coming back
    // when one closes is no activation of the form
    if (e->type() == QEvent::ChildPolished)
        if (auto* caja = qobject_cast<QDialog*>(static_cast<QChildEvent*>(e)->child())) caja->installEventFilter(this);
    // each activation starts at the code box
    if (e->type() == QEvent::WindowActivate) {
        if (caja_cerrada_) {
            caja_cerrada_ = false;
        } else {
            cerrar_recordsets_formulario();
            txtCodigo->setFocus();
        }
    }
    return QDialog::event(e);
}

bool FrmCtaCont::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Hide && qobject_cast<QDialog*>(objeto) && objeto->parent() == this) caja_cerrada_ = true;
    if (objeto == Label1 && evento->type() == QEvent::MouseButtonRelease) {
        cambiar_codigo();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmCtaCont::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace morvel
