#include "reports/ventas/frm_rep_art_per.h"

#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/ui/interfaz.h"
#include "core/entorno.h"
#include "core/rutinas/listas.h"
#include "core/sesion.h"
#include "inventory/almacenes.h"
#include "reports/ventana_articulos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace morvel {

namespace {

// The options live with those of the other article reports ("Re" is the sales- and
// purchases-by-article reports' "Resumido" too), as "1" or "0".
const QString kApp = QStringLiteral("Corvina");
const QString kSeccion = QStringLiteral("RAP");

VarianteReporte variante_articulos() {
    VarianteReporte v = variante_resumen_articulos(QStringLiteral("FrmRepArtPer"), QStringLiteral("Reporte Articulos "));
    v.modulo = QStringLiteral("Reportes");
    // the per-article report and the listing lock their sheets; the grouped report leaves it open
    v.bloquear = false;
    // the grouped report leaves the focus and the pointer as they are
    v.sin_foco_ni_puntero = [](const MarcoReporte& m) {
        const int g = static_cast<const FrmRepArtPer&>(m).cmbGrupo->currentIndex();
        return g != 0 && g != 5;
    };
    v.auditoria_al_empezar = true;  // before the main query: a build that fails leaves it too
    v.auditoria_reporte = [](const MarcoReporte& m) {
        const auto* f = static_cast<const FrmRepArtPer*>(&m);
        const int g = f->cmbGrupo->currentIndex();
        // the grouped report writes no audit row
        return g == 0 || g == 5 ? QStringLiteral("Seleccionó ") + m.windowTitle() : QString();
    };
    return v;
}

}  // namespace

FrmRepArtPer::FrmRepArtPer(QWidget* padre)
    : MarcoReporte(variante_articulos(), [this](MarcoReporte&, Hoja& h) {
          totales_ = generar_reporte_articulos(conexion(), h, filtros(), [this] { return avanzar(); });
      }, padre) {
    auto casilla = [this](const char* nombre, const QString& texto, const QString& clave, bool en_seleccion = true) {
        auto* c = new QCheckBox(texto, this);
        c->setObjectName(QString::fromLatin1(nombre));
        const QString guardado = leer_ajuste(kApp, kSeccion, clave, QStringLiteral("1")).toString().trimmed();
        c->setChecked(guardado != QLatin1String("0") && guardado.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0);
        connect(c, &QCheckBox::toggled, this,
                [clave](bool v) { guardar_ajuste(kApp, kSeccion, clave, v ? QStringLiteral("1") : QStringLiteral("0")); });
        if (en_seleccion) agregar_filtro(QString(), c);
        else agregar_fuera_de_seleccion(c);
        return c;
    };
    chkVenta = casilla("chkVenta", QStringLiteral("Ventas"), QStringLiteral("Ve"), false);  // beside "Seleccione", not in it
    ChkResumido = casilla("ChkResumido", QStringLiteral("Resumido"), QStringLiteral("Re"));
    chkTodos = casilla("chkTodos", QStringLiteral("Todos los Documentos"), QStringLiteral("To"));
    cmbTD = new QComboBox(this);
    cmbTD->setObjectName(QStringLiteral("cmbTD"));
    agregar_filtro(QStringLiteral("Tipo Doc:"), cmbTD);
    cmbGrupo = new QComboBox(this);
    cmbGrupo->setObjectName(QStringLiteral("cmbGrupo"));
    cmbGrupo->addItems({QStringLiteral("(Ninguno)"), QStringLiteral("Tipo Artículo"), QStringLiteral("Grupo Artículo"),
                        QStringLiteral("Solo Servicios"), QStringLiteral("Solo Inventarios"), QStringLiteral("Listado General"),
                        QStringLiteral("Presentación")});
    agregar_filtro(QStringLiteral("Agrupado:"), cmbGrupo);
    cmbFiltro = new QComboBox(this);
    cmbFiltro->setObjectName(QStringLiteral("cmbFiltro"));
    agregar_filtro(QStringLiteral("Filtro:"), cmbFiltro);
    cmbVendedor = new QComboBox(this);
    cmbVendedor->setObjectName(QStringLiteral("cmbVendedor"));
    agregar_filtro(QStringLiteral("Vendedor:"), cmbVendedor);
    cmbAlmacen = new QComboBox(this);
    cmbAlmacen->setObjectName(QStringLiteral("cmbAlmacen"));
    agregar_filtro(QString(), cmbAlmacen);
    chkRef = new QCheckBox(QStringLiteral("Valor Referencial"), this);
    chkRef->setObjectName(QStringLiteral("chkRef"));
    agregar_filtro(QString(), chkRef);
    txtValorRef = new QLineEdit(QStringLiteral("0"), this);
    txtValorRef->setObjectName(QStringLiteral("txtValor"));
    agregar_filtro(QString(), txtValorRef);
    chkGrafico = new QCheckBox(QStringLiteral("Ver Grafico"), this);
    chkGrafico->setObjectName(QStringLiteral("chkGrafico"));
    agregar_filtro(QString(), chkGrafico);

    connect(chkVenta, &QCheckBox::toggled, this, [this] { cargar_tipos_documento(); });
    connect(cmbGrupo, &QComboBox::currentIndexChanged, this, [this] { cargar_filtro_grupo(); });
    cargar_tipos_documento();
    cargar_filtro_grupo();
    try {
        const Sesion& s = sesion();
        cargar_combo(QStringLiteral("(Seleccione Vendedor)"), cmbVendedor,
                     QStringLiteral("SELECT id_trabajador, %1nombre%2apellido%3 FROM trabajador WHERE vendedor <> 0")
                         .arg(s.dialecto_concat_abre, s.dialecto_concat_separador, s.dialecto_concat_cierra));
    } catch (const std::exception&) {
        if (cmbVendedor->count() == 0) cmbVendedor->addItem(QStringLiteral("(Seleccione Vendedor)"));
    }
    llenar_combo_almacen_usuario(cmbAlmacen, QStringLiteral("(Seleccione Almacén)"), 0);
    terminar_carga();
}

void FrmRepArtPer::cargar_tipos_documento() {
    cmbTD->clear();
    cmbTD->addItem(QStringLiteral("(Todos)"));
    try {
        Recordset rs;
        rs.abrir(QStringLiteral("SELECT td_tipo FROM tipo_doc WHERE ") +
                 (chkVenta->isChecked() ? QStringLiteral("td_venta <> 0") : QStringLiteral("td_venta = 0")));
        for (; !rs.eof(); rs.siguiente()) cmbTD->addItem(rs.texto(QStringLiteral("td_tipo")).trimmed());
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
    cmbTD->setCurrentIndex(0);
}

void FrmRepArtPer::cargar_filtro_grupo() {
    cargar_filtro_grupo_articulos(cmbFiltro, GrupoArticulos(cmbGrupo->currentIndex()));
    if (cmbFiltro->count() == 0) cmbFiltro->addItem(QStringLiteral("(Todos)"));
    cmbFiltro->setCurrentIndex(0);
}

FiltrosArticulosPeriodo FrmRepArtPer::filtros() const {
    FiltrosArticulosPeriodo f;
    f.ventas = chkVenta->isChecked();
    f.desde = desde();
    f.hasta = hasta();
    f.codart = txtcodart->text();
    f.todos = chkTodos->isChecked();
    f.tipo_doc = cmbTD->currentIndex() > 0 ? cmbTD->currentText().trimmed() : QString();
    f.resumido = ChkResumido->isChecked();
    // no grouping chosen gives the report grouped by article group
    f.grupo = cmbGrupo->currentIndex() < 0 ? GrupoArticulos::GrupoArticulo : GrupoArticulos(cmbGrupo->currentIndex());
    f.filtro = cmbFiltro->currentIndex() > 0 ? valor_oculto_combo(cmbFiltro->currentText()) : QString();
    if (cmbAlmacen->currentIndex() > 0) {
        f.almacen = cmbAlmacen->currentData().toInt();
        f.almacen_texto = cmbAlmacen->currentText();
    }
    if (cmbVendedor->currentIndex() > 0) {
        f.vendedor = valor_oculto_combo(cmbVendedor->currentText());
        f.vendedor_texto = cmbVendedor->currentText().left(200).trimmed();
    }
    f.referencial = chkRef->isChecked();
    f.valor = txtValorRef->text();
    // the rows leave out a line whose client or supplier has no row; the grouped rows name a sale
    // by its number; widths of an earlier build stay
    f.filas_solo_con_cliente = true;
    f.agrupado_numero_interno = true;
    f.conservar_anchos = true;
    // the per-article report passes a Null figure over as the engine's sums do
    f.nulas_pasadas = f.grupo == GrupoArticulos::Ninguno;
    return f;
}

}  // namespace morvel
