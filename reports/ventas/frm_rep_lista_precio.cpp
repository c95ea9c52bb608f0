#include "reports/ventas/frm_rep_lista_precio.h"

#include "core/ajustes_empresa.h"
#include "core/entorno.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/tasas.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace morvel {

namespace {

const QString kApp = QStringLiteral("Pavlond");
const QString kSeccion = QStringLiteral("RegLP");

VarianteReporte variante_lista(bool resumida) {
    VarianteReporte v;
    v.nombre = resumida ? QStringLiteral("FrmListaDP") : QStringLiteral("FrmRepListaPrecio");
    v.titulo = QStringLiteral("Lista de Precios");
    v.modulo = QStringLiteral("Reportes");
    v.teclas = false;
    v.foco_en_hoja = false;  // "Ver" leaves the focus where it is
    v.ensanchar_tras_construir = false;  // the window keeps its size; the sheet scrolls
    return v;
}

QComboBox* lista(MarcoReporte* m, const char* nombre, const QString& etiqueta) {
    auto* c = new QComboBox(m);
    c->setObjectName(QString::fromLatin1(nombre));
    m->agregar_filtro(etiqueta, c);
    return c;
}

QCheckBox* casilla(MarcoReporte* m, const char* nombre, const QString& texto, bool marcada) {
    auto* c = new QCheckBox(texto, m);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setChecked(marcada);
    m->agregar_filtro(QString(), c);
    return c;
}

void llenar(QComboBox* c, const QString& primero, const QString& sql) {
    try {
        cargar_combo(primero, c, sql);
    } catch (const std::exception&) {
    }
    if (c->count() == 0) c->addItem(primero);
    c->setCurrentIndex(0);
}

QString codigo(const QComboBox* c, int caracteres = 50) {
    return c->currentIndex() > 0 ? valor_oculto_combo(c->currentText(), caracteres) : QString();
}

}  // namespace

FrmRepListaPrecio::FrmRepListaPrecio(bool resumida, QWidget* padre)
    : MarcoReporte(variante_lista(resumida), [this](MarcoReporte&, Hoja& h) {
          if (resumida_) guardar_ajuste(kApp, kSeccion, QStringLiteral("gr"), cmbGrupo->currentIndex());
          const OpcionesListaPrecios o = opciones();
          // the warehouse of the list, left for the forms opened afterwards (0: every warehouse)
          traspaso().almacen_actual = o.almacen;
          filas_ = generar_lista_precios(conexion(), h, o);
      }, padre),
      resumida_(resumida) {
    if (fraSeleccion) fraSeleccion->setTitle(QStringLiteral("Selecicone"));
    chkpvp1 = casilla(this, "chkpvp1", QStringLiteral("Precio 1"), true);
    chkpvp2 = casilla(this, "chkpvp2", QStringLiteral("Precio2"), false);
    chkpvp3 = casilla(this, "chkpvp3", QStringLiteral("Precio 3"), false);
    chkpvp4 = casilla(this, "chkpvp4", QStringLiteral("Precio 4"), false);
    if (!resumida) ChkIva = casilla(this, "ChkIva", QStringLiteral("Incluir IVA en el precio"), false);
    ChkInv = casilla(this, "ChkInv", QStringLiteral("Mostrar Inventarios"), true);
    if (resumida) {
        ChkResumen = casilla(this, "ChkResumen", QStringLiteral("Resumido"), false);
        // the box's value, 1 or 0
        ChkResumen->setChecked(leer_ajuste(kApp, kSeccion, QStringLiteral("re"), 0).toInt() != 0);
        connect(ChkResumen, &QCheckBox::toggled, this, [](bool v) { guardar_ajuste(kApp, kSeccion, QStringLiteral("re"), v ? 1 : 0); });
    }
    cmbAlm = lista(this, "cmbAlm", QStringLiteral("Almacen:"));
    if (!resumida) {
        cmbPrecio = lista(this, "cmbPrecio", QStringLiteral("Precio de Venta:"));
        cmbOrdenar = lista(this, "cmbOrdenar", QStringLiteral("Ordenar por:"));
        cmbOrdenar->addItems({QStringLiteral("Código"), QStringLiteral("Descripción")});
    }
    cmbMarca = lista(this, "cmbMarca", QStringLiteral("Marca"));
    cmbClas = lista(this, "cmbClas", QStringLiteral("Clasificación:"));
    cmbGruArt = lista(this, "cmbGruArt", QStringLiteral("Grupo de Artículos:"));
    cmbPres = lista(this, "cmbPres", QStringLiteral("Presentación:"));
    cmbInventario = lista(this, "cmbInventario", QStringLiteral("Inventario:"));
    cmbInventario->addItems({QStringLiteral("Solo con Existencia"), QStringLiteral("Todos los Artículos")});
    cmbGrupo = lista(this, "cmbGrupo", QStringLiteral("Agrupado por:"));
    cmbGrupo->addItems({QStringLiteral("Listado"), QStringLiteral("Grupo de Artículos"), QStringLiteral("Presentación")});
    cmbGrupo->setCurrentIndex(1);
    if (!resumida) {
        lblDolar = new QLabel(this);
        lblDolar->setObjectName(QStringLiteral("lblDolar"));
        agregar_filtro(QString(), lblDolar);
    }

    llenar(cmbGruArt, QStringLiteral("(Todos)"), QStringLiteral("SELECT codigo, descripcion FROM tipoart ORDER BY descripcion"));
    llenar(cmbPres, QStringLiteral("(Todos)"), QStringLiteral("SELECT pre_id, pre_des FROM presentacion ORDER BY pre_des"));
    try {
        niveles_ = morvel::cargar_alias_precios(conexion());
    } catch (const std::exception&) {
    }
    if (cmbPrecio) {
        for (const QString& n : niveles_) cmbPrecio->addItem(n);
        cmbPrecio->setCurrentIndex(0);
    }
    cargar_alias_precios();
    try {
        cargar_marcas_articulos(cmbMarca);
    } catch (const std::exception&) {
    }
    // every warehouse by its description; the company's warehouse of articles shown when it names one
    llenar(cmbAlm, QStringLiteral("(Todos)"), QStringLiteral("SELECT id_alm, desc_alm FROM alm_art ORDER BY desc_alm"));
    if (empresa().empresa_alm_art > 0)
        for (int i = 1; i < cmbAlm->count(); ++i)
            if (valor_oculto_combo(cmbAlm->itemText(i)).toInt() == empresa().empresa_alm_art) cmbAlm->setCurrentIndex(i);
    llenar(cmbClas, QStringLiteral("(Seleccione)"), QStringLiteral("SELECT cla_id, cla_des FROM clasificacion WHERE cla_cod = 3 ORDER BY cla_des"));
    if (resumida) {
        const int g = leer_ajuste(kApp, kSeccion, QStringLiteral("gr"), cmbGrupo->currentIndex()).toInt();
        if (g >= 0 && g < cmbGrupo->count()) cmbGrupo->setCurrentIndex(g);
    }
    mostrar_dolar();
    terminar_carga();
    // the column titles stand in the sheet before the first build
    plantilla_lista_precios(hoja(), resumida_, niveles_);
    fpReporte->aplicar_estructura();
}

void FrmRepListaPrecio::cargar_alias_precios() {
    QCheckBox* casillas[4] = {chkpvp1, chkpvp2, chkpvp3, chkpvp4};
    for (int i = 0; i < 4; ++i)
        if (!niveles_[i].isEmpty()) casillas[i]->setText(niveles_[i]);
    chkpvp1->setChecked(true);
}

void FrmRepListaPrecio::mostrar_dolar() {
    if (!lblDolar) return;
    if (empresa().empresa_factor != 0)
        lblDolar->setText(QStringLiteral("Último precio del Dólar ") +
                          formatear_numero(porcentaje_iva_vigente(QStringLiteral("$"), QDate::currentDate()), empresa().formato_numero));
    else
        lblDolar->clear();
}

OpcionesListaPrecios FrmRepListaPrecio::opciones() const {
    OpcionesListaPrecios o;
    o.resumida = resumida_;
    o.fecha = QDate::currentDate();
    if (cmbPrecio) {
        o.nivel = qMax(0, cmbPrecio->currentIndex()) + 1;
        o.nivel_texto = cmbPrecio->currentText();
    }
    o.con_iva = ChkIva && ChkIva->isChecked();
    o.por_descripcion = cmbOrdenar && cmbOrdenar->currentIndex() == 1;
    if (cmbAlm->currentIndex() > 0) o.almacen = codigo(cmbAlm).toInt();
    o.gruart = codigo(cmbGruArt);
    o.presentacion = codigo(cmbPres);
    o.marca = cmbMarca->currentIndex() > 0 ? cmbMarca->currentText().trimmed() : QString();
    o.clasificacion = codigo(cmbClas, 100);
    o.solo_existencia = cmbInventario->currentIndex() == 0;
    o.agrupado = AgrupacionListaPrecios(qMax(0, cmbGrupo->currentIndex()));
    o.niveles_visibles = {chkpvp1->isChecked(), chkpvp2->isChecked(), chkpvp3->isChecked(), chkpvp4->isChecked()};
    o.mostrar_inventario = ChkInv->isChecked();
    o.nombres_niveles = niveles_;
    return o;
}

}  // namespace morvel
