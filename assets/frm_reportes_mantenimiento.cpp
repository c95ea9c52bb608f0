#include "assets/frm_reportes_mantenimiento.h"

#include "assets/reportes_mantenimiento.h"
#include "core/db/conexion.h"
#include "core/negocio/nomina.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"

#include <QComboBox>
#include <QLineEdit>

namespace morvel {

namespace {

VarianteReporte variante_mtto(const char* nombre, const QString& titulo, bool bloquear) {
    VarianteReporte v;
    v.nombre = QString::fromLatin1(nombre);
    v.titulo = titulo;
    v.modulo = QStringLiteral("Mantenimiento");
    v.teclas = false;
    v.fechas = true;
    v.fechas_vacias = true;
    v.etiqueta_periodo = QStringLiteral("Período");
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.desde_inicial = FechaInicial::PrimeroDelMes;
    v.hasta_inicial = FechaInicial::Hoy;
    v.botones_mes = true;
    v.boton_hoy = true;
    v.bloquear = bloquear;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    return v;
}

QLineEdit* caja(QWidget* padre, const char* nombre) {
    auto* c = new QLineEdit(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

// Enter in the code box: the search of that kind; the boxes get the code chosen.
void buscar(int tipo, QLineEdit* codigo, const std::function<void(const Traspaso&)>& elegido) {
    Traspaso& t = traspaso();
    t.busqueda_codigo.clear();
    t.busqueda_tipo = tipo;
    t.busqueda_texto = codigo->text();
    mostrar_formulario_por_nombre(QStringLiteral("FrmBusAsi"));
    if (!t.busqueda_codigo.isEmpty()) elegido(t);
}

}  // namespace

FrmRInsMtto::FrmRInsMtto(QWidget* padre)
    : MarcoReporte(variante_mtto("FrmRInsMtto", QStringLiteral("Insumos por Mantenimientos"), true),
                   [this](MarcoReporte& marco, Hoja& h) {
                       if (!desde() && !hasta()) {
                           // the rows after the heading are dropped, and the sheet is left unlocked
                           preparar_hoja_insumos(h);
                           marco.rechazar();
                           return mostrar_advertencia(QStringLiteral("Debe especificar una fecha"));
                       }
                       generar_reporte_insumos(conexion(), h, desde(), hasta(), AgrupacionInsumos(cmbGrupo->currentIndex()));
                   },
                   padre) {
    cmbGrupo = new QComboBox(this);
    cmbGrupo->setObjectName(QStringLiteral("cmbGrupo"));
    cmbGrupo->addItems({QStringLiteral("(Seleccione)"), QStringLiteral("Departamento"), QStringLiteral("Tipo Mantenimiento"),
                        QStringLiteral("Tipo Reparación"), QStringLiteral("Area")});
    agregar_filtro(QStringLiteral("Agrupado por"), cmbGrupo);
    terminar_carga();
    cmbGrupo->setCurrentIndex(0);
}

FrmRMttoAF::FrmRMttoAF(QWidget* padre)
    : MarcoReporte(variante_mtto("FrmRMttoAF", QStringLiteral("Reporte de Mantenimiento Activo Fijo"), false),
                   [this](MarcoReporte&, Hoja& h) {
                       generar_reporte_mantenimiento_activos(conexion(), h, desde(), hasta(), txtCodAf->text(), txtgAf->text());
                   },
                   padre) {
    txtCodAf = caja(this, "txtCodAf");
    txtgAf = caja(this, "txtgAf");
    txtgAf->hide();
    txtDesAf = caja(this, "txtDesAf");
    txtDesAf->setEnabled(false);
    agregar_filtro(QStringLiteral("Activo Fijo:"), txtCodAf);
    agregar_filtro(QString(), txtDesAf);
    // A code typed by hand forgets the group of an earlier pick.
    connect(txtCodAf, &QLineEdit::textEdited, this, [this] { txtgAf->clear(); });
    connect(txtCodAf, &QLineEdit::returnPressed, this, [this] {
        buscar(32, txtCodAf, [this](const Traspaso& t) {
            txtgAf->setText(t.busqueda_valor2);
            txtCodAf->setText(t.busqueda_codigo);
            txtDesAf->setText(descripcion_activo_fijo(t.busqueda_valor2, t.busqueda_codigo));
        });
    });
    terminar_carga();
}

FrmRMttoMq::FrmRMttoMq(QWidget* padre)
    : MarcoReporte(variante_mtto("FrmRMttoMq", QStringLiteral("Reporte de Mantenimiento Maquinaria"), false),
                   [this](MarcoReporte&, Hoja& h) { generar_reporte_mantenimiento_maquinas(conexion(), h, desde(), hasta(), txtIdMaq->text()); },
                   padre) {
    txtIdMaq = caja(this, "txtIdMaq");
    txtDesMaq = caja(this, "txtDesMaq");
    txtDesMaq->setEnabled(false);
    agregar_filtro(QStringLiteral("Maquinaria:"), txtIdMaq);
    agregar_filtro(QString(), txtDesMaq);
    connect(txtIdMaq, &QLineEdit::returnPressed, this, [this] {
        buscar(33, txtIdMaq, [this](const Traspaso& t) {
            txtIdMaq->setText(t.busqueda_codigo);
            txtDesMaq->setText(buscar_descripcion_por_id(t.busqueda_codigo.toInt(), QStringLiteral("maquinaria")));
        });
    });
    terminar_carga();
}

}  // namespace morvel
