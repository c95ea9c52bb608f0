#include "inventory/frm_ver_alm.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/numeros.h"
#include "core/permisos.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/traspaso.h"
#include "core/ui/caja_fecha.h"
#include "core/ui/clave_supervisor.h"
#include "core/ui/estilo.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace morvel {

namespace {
const QString kMenu = QStringLiteral("05.007");
}

FrmVerAlm::FrmVerAlm(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("FrmVerAlm"));
    setWindowTitle(QStringLiteral("Verificar Almacenes"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto combo = [this](const char* n) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(n));
        return c;
    };
    cmbAlm = combo("cmbAlm");
    cmbGru = combo("cmbGru");
    cmbArt = combo("cmbArt");
    DtpFecha = new CajaFecha(hoy(), this);
    DtpFecha->setObjectName(QStringLiteral("DtpFecha"));
    DtpFecha->setCalendarPopup(true);
    DtpFecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    ChkNeg = new QCheckBox(QStringLiteral("Considerar Negativos"), this);
    ChkNeg->setObjectName(QStringLiteral("ChkNeg"));
    auto boton = [this](const QString& t, const char* n) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QString::fromLatin1(n));
        return b;
    };
    cmdVer = boton(QStringLiteral("Ver"), "cmdVer");
    cmdAdd = boton(QStringLiteral("Procesar"), "cmdAdd");
    cmdSalir = boton(QStringLiteral("Salir"), "cmdSalir");
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Id"), QStringLiteral("Fecha"), QStringLiteral("Código"), QStringLiteral("Descripción"),
                            QStringLiteral("Cantidad"), QStringLiteral("Existencia"), QStringLiteral("Precio"), QStringLiteral("Costo"),
                            QStringLiteral("Entrada"), QStringLiteral("Documento")});
    lblVer = new QLabel(QStringLiteral("Espere procesando....."), this);
    lblVer->setObjectName(QStringLiteral("lblVer"));
    lblVer->hide();
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Almacén:")), 0, 0);
    g->addWidget(cmbAlm, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Fecha:")), 0, 2);
    g->addWidget(DtpFecha, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Grupo:")), 1, 0);
    g->addWidget(cmbGru, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Artículo:")), 1, 2);
    g->addWidget(cmbArt, 1, 3);
    g->addWidget(ChkNeg, 2, 0, 1, 2);
    g->addWidget(cmdVer, 2, 2);
    g->addWidget(cmdAdd, 2, 3);
    g->addWidget(cmdSalir, 2, 4);
    auto* capa = new QVBoxLayout(this);
    capa->addLayout(g);
    capa->addWidget(lblVer);
    capa->addWidget(Lista, 1);

    aplicar_estilo_formulario(this);
    ChkNeg->setChecked(a_entero(leer_ajuste(QStringLiteral("Pavlond"), QStringLiteral("MovInv"), QStringLiteral("MN"), 0)) != 0);
    connect(ChkNeg, &QCheckBox::clicked, this, [this](bool v) {
        guardar_ajuste(QStringLiteral("Pavlond"), QStringLiteral("MovInv"), QStringLiteral("MN"), v ? 1 : 0);
    });
    cargar_combo(QStringLiteral("(Seleccione Grupo)"), cmbGru, QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    cargar_combo(QStringLiteral("(Todos)"), cmbAlm, QStringLiteral("SELECT id_alm, desc_alm FROM alm_art ORDER BY desc_alm"));
    cmbGru->setCurrentIndex(0);
    cmbAlm->setCurrentIndex(0);
    cmbArt->addItem(QStringLiteral("(Todos los Artículos)"));
    cmbArt->setCurrentIndex(0);
    // The group's articles follow every change of the group, the program's as the user's.
    connect(cmbGru, &QComboBox::currentIndexChanged, this, &FrmVerAlm::cargar_articulos_grupo);
    connect(cmdVer, &QPushButton::clicked, this, &FrmVerAlm::ver);
    connect(cmdAdd, &QPushButton::clicked, this, &FrmVerAlm::procesar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, &FrmVerAlm::abrir_historial);
}

void FrmVerAlm::cargar_articulos_grupo() {
    cmbArt->clear();
    cmbArt->addItem(QStringLiteral("(Todos los Artículos)"));
    if (cmbGru->currentIndex() < 1) return;
    const QString grupo = valor_oculto_combo(cmbGru->currentText(), 15);
    bool numero = false;
    grupo.toLongLong(&numero);
    if (!numero) {
        cmbArt->setCurrentIndex(-1);
        return;
    }
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT codigo, descripcion FROM articulos WHERE gruart = ? ORDER BY codigo"), {grupo});
        for (; !rs.eof(); rs.siguiente())
            cmbArt->addItem(item_combo_relleno(rs.texto(QStringLiteral("descripcion")), rs.texto(QStringLiteral("codigo"))));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbArt->setCurrentIndex(0);
}

void FrmVerAlm::ver() {
    lblVer->show();
    QApplication::processEvents();
    Lista->clear();
    lineas_.clear();
    FiltroVerificacion f;
    f.fecha = DtpFecha->date();
    traspaso().fecha_hasta_reporte = f.fecha;
    if (cmbAlm->currentIndex() > 0) f.almacen = a_entero(valor_oculto_combo(cmbAlm->currentText()));
    if (cmbGru->currentIndex() > 0) f.grupo = valor_oculto_combo(cmbGru->currentText());
    if (cmbArt->currentIndex() > 0) f.articulo = valor_oculto_combo(cmbArt->currentText());
    f.negativos = ChkNeg->isChecked();
    f.decimales = decimales_mascara(empresa().formato_numero);
    const QString m = empresa().formato_numero;
    // each line is listed as it is worked out: a failure part way keeps the items before it
    try {
        verificar_almacenes(f, [&](const LineaVerificacion& l) {
            lineas_.push_back(l);
            auto* it = new QTreeWidgetItem(Lista);
            it->setText(0, QString::number(l.mid_id));
            it->setText(1, l.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            it->setText(2, l.codigo);
            it->setText(3, l.descripcion);
            const double cifras[] = {l.cantidad, l.existencia, l.precio, l.costo, l.entrada};
            for (int i = 0; i < 5; ++i) {
                it->setText(4 + i, formatear_numero(cifras[i], m));
                it->setTextAlignment(4 + i, Qt::AlignRight | Qt::AlignVCenter);
            }
            it->setText(9, l.documento);
        });
    } catch (const ErrorBD& e) {
        lblVer->hide();
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    lblVer->hide();
}

void FrmVerAlm::procesar() {
    if (!permiso_escritura(kMenu, 2)) {
        mostrar_advertencia(kSinPermisoAccion);
        return;
    }
    if (preguntar(QStringLiteral("¿Confirma Reajustar los costos?"))) {
        lblVer->show();
        try {
            procesar_verificacion(lineas_);
        } catch (const ErrorBD& e) {
            lblVer->hide();
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        lblVer->hide();
        mostrar_informacion(QStringLiteral("Proceso realizado con Éxito!!!"));
    }
    ver();
}

void FrmVerAlm::abrir_historial() {
    QTreeWidgetItem* it = Lista->currentItem();
    if (!it) return;
    traspaso().articulo_codigo = it->text(2);
    mostrar_formulario_por_nombre(QStringLiteral("FrmCostoProm"));
}

}  // namespace morvel
