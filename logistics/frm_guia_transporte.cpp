#include "logistics/frm_guia_transporte.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/hoja/hoja.h"
#include "core/hoja/hoja_vista.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/rutinas/sql_comun.h"
#include "core/traspaso_logistica.h"
#include "core/ui/formularios.h"
#include "core/ui/interfaz.h"
#include "logistics/guias_transporte.h"
#include "logistics/listas_despacho.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>

namespace morvel {

namespace {

constexpr int kPrimeraFila = 8;

VarianteReporte variante_guias() {
    VarianteReporte v;
    v.nombre = QStringLiteral("FrmGuiaTransporte");
    v.titulo = QStringLiteral("Guias de Transportes ");
    v.modulo = QStringLiteral("Logística");
    v.fechas = true;
    v.etiqueta_desde = QStringLiteral("Desde");
    v.etiqueta_hasta = QStringLiteral("Hasta");
    v.botones_mes = true;
    v.boton_hoy = true;
    v.margenes = MargenesImpresion{1000, 100, MargenesImpresion::sin_cambio, 1000};
    v.bloquear = false;
    return v;
}

// A cell read as a number: empty is 0; false when its text is not a number.
bool numero_celda(const Hoja& h, int c, int f, double* valor) {
    const QVariant d = h.dato(c, f);
    if (d.typeId() == QMetaType::Double || d.typeId() == QMetaType::Int || d.typeId() == QMetaType::LongLong) {
        *valor = d.toDouble();
        return true;
    }
    const QString t = d.toString().trimmed();
    if (t.isEmpty()) {
        *valor = 0;
        return true;
    }
    bool ok = false;
    *valor = QLocale::c().toDouble(QString(t).remove(QLatin1Char(',')), &ok);
    if (ok) return true;
    if (es_numerico(t)) {
        *valor = a_numero(t);
        return true;
    }
    return false;
}

bool marcada(const Hoja& h, int f) { return h.tipo(1, f) == TipoCelda::Casilla && h.dato(1, f).toBool(); }

}  // namespace

FrmGuiaTransporte::FrmGuiaTransporte(QWidget* padre)
    : MarcoReporte(variante_guias(), [this](MarcoReporte&, Hoja& h) { llenar(h); }, padre) {
    cmbTransporte = new QComboBox(this);
    cmbTransporte->setObjectName(QStringLiteral("cmbTransporte"));
    cmbVer = new QComboBox(this);
    cmbVer->setObjectName(QStringLiteral("cmbVer"));
    cmbVer->addItems({QStringLiteral("LISTO PARA DESPACHAR"), QStringLiteral("DESPACHADO")});
    txtBuscar = new QLineEdit(QStringLiteral("0"), this);
    txtBuscar->setObjectName(QStringLiteral("txtBuscar"));
    cmdGuia = new QPushButton(QStringLiteral("Guías"), this);
    cmdGuia->setObjectName(QStringLiteral("cmdGuia"));
    cmdGuia->setToolTip(QStringLiteral("Genera una guía para los documentos seleccionados"));
    cmdGuia->setEnabled(false);
    agregar_filtro(QStringLiteral("Transporte"), cmbTransporte);
    agregar_filtro(QStringLiteral("Ver:"), cmbVer);
    agregar_filtro(QStringLiteral("Nro. Guía"), txtBuscar);
    agregar_filtro(QString(), cmdGuia);
    connect(cmbTransporte, qOverload<int>(&QComboBox::activated), this, &FrmGuiaTransporte::limpiar_reporte);
    connect(cmdGuia, &QPushButton::clicked, this, &FrmGuiaTransporte::generar_guia);
    connect(fpReporte->modelo(), &ModeloHoja::contenido_cambiado, this, &FrmGuiaTransporte::casillas_cambiadas);
    connect(fpReporte, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& i) { clic_celda(i.column() + 1, i.row() + 1); });
    terminar_carga();
    cmbVer->setCurrentIndex(0);
    try {
        cargar_transportes(cmbTransporte, QStringLiteral("(Seleccione Transporte)"));
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void FrmGuiaTransporte::limpiar_reporte() {
    dimensionar_hoja_reporte(hoja(), 0, 0);
    dimensionar_hoja_reporte(hoja(), 5, 14);
    cmdGuia->setEnabled(false);
    recordar_casillas();
}

void FrmGuiaTransporte::recordar_casillas() {
    casillas_.clear();
    en_cero_.clear();
    Hoja& h = hoja();
    for (int f = 1; f <= h.filas(); ++f)
        if (h.tipo(1, f) == TipoCelda::Casilla) casillas_.insert(f, h.dato(1, f).toBool());
}

void FrmGuiaTransporte::casillas_cambiadas() {
    Hoja& h = hoja();
    for (auto i = casillas_.begin(); i != casillas_.end(); ++i) {
        const bool ahora = h.tipo(1, i.key()) == TipoCelda::Casilla && h.dato(1, i.key()).toBool();
        if (i.value() && !ahora) en_cero_.insert(i.key());
        else if (ahora) en_cero_.remove(i.key());
        i.value() = ahora;
    }
}

void FrmGuiaTransporte::llenar(Hoja& h) {
    cmdGuia->setEnabled(false);
    FiltroGuiasTransporte f;
    f.desde = DTPDesde->date();
    f.hasta = DTPHasta->date();
    f.guia = es_numerico(txtBuscar->text()) ? int(std::lround(a_numero(txtBuscar->text()))) : 0;
    const bool con_transporte = cmbTransporte->currentIndex() > 0;
    if (con_transporte) f.transporte = cmbTransporte->currentText().section(QLatin1Char('|'), 0, 0);
    f.estado = cmbVer->currentText();
    // the guide dialog's heading takes the company of the last group listed
    QString& despacho = traspaso_logistica().despacho_transporte;
    despacho = f.transporte;
    // a listing asked with a company enables "Guías", also when it stops short (its rows stay)
    cmdGuia->setEnabled(con_transporte);
    llenar_guias_transporte(conexion(), h, f, despacho, [this] { return avanzar(); });
    recordar_casillas();
}

bool FrmGuiaTransporte::validarCheck() {
    Hoja& h = hoja();
    for (int f = kPrimeraFila; f <= h.filas(); ++f) {
        double id = 0;
        if (marcada(h, f) && numero_celda(h, 12, f, &id) && id > 0) return true;
    }
    return false;
}

bool FrmGuiaTransporte::validarCheckItems() {
    Hoja& h = hoja();
    for (int f = kPrimeraFila; f <= h.filas(); ++f) {
        if (!marcada(h, f)) continue;
        double monto = 0;
        if (h.texto(7, f).trimmed().isEmpty() || h.texto(8, f).trimmed().isEmpty() || !numero_celda(h, 9, f, &monto) ||
            !(monto > 0))
            return false;
    }
    return true;
}

void FrmGuiaTransporte::Guardar() {
    if (hoja().filas() <= 5) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return;
    }
    if (!validarCheck()) mostrar_advertencia(QStringLiteral("Debe marcar al menos un registro"));
}

void FrmGuiaTransporte::clic_celda(int columna, int fila) {
    Hoja& h = hoja();
    if (columna != 1 || h.texto(1, fila).toUpper() != QLatin1String("SEL")) return;
    for (int f = fila + 1; f <= h.filas(); ++f) {
        if (h.tipo(1, f) != TipoCelda::Casilla) break;
        double bultos = 0;
        if (numero_celda(h, 10, f, &bultos) && bultos != 0) continue;
        // empty becomes ticked; ticked, or unticked by hand, becomes empty
        const bool marcar = !h.dato(1, f).toBool() && !en_cero_.contains(f);
        en_cero_.remove(f);
        casillas_.insert(f, marcar);
        h.escribir_casilla(1, f, marcar);
    }
}

bool FrmGuiaTransporte::recoger_documentos_marcados() {
    Hoja& h = hoja();
    if (h.filas() <= 5) {
        mostrar_advertencia(QStringLiteral("No hay información que procesar"));
        return false;
    }
    if (!validarCheck()) {
        mostrar_advertencia(QStringLiteral("Debe marcar al menos un registro"));
        return false;
    }
    if (!validarCheckItems()) {
        mostrar_advertencia(QStringLiteral("Los registros marcados deben tener ciudad , nro. factura y monto"));
        return false;
    }
    std::vector<DocumentoGuia> documentos;
    int numero = 0;
    for (int f = kPrimeraFila; f <= h.filas(); ++f) {
        if (!marcada(h, f)) continue;
        double monto = 0, bultos = 0, id_mov = 0, id_alm = 0, guia = 0;
        // Every number the guide stores must read as one.
        if (!numero_celda(h, 9, f, &monto) || !numero_celda(h, 10, f, &bultos) || !numero_celda(h, 11, f, &guia) ||
            !numero_celda(h, 12, f, &id_mov) || !numero_celda(h, 13, f, &id_alm) || guia < 0 || guia != std::floor(guia) ||
            guia > 2147483647.0) {
            mostrar_advertencia(QStringLiteral("El documento ") + h.texto(3, f) +
                                QStringLiteral(" tiene un monto, bultos o nro. de guía que no es un número válido"));
            return false;
        }
        DocumentoGuia d;
        d.cliente = h.texto(14, f);
        d.nombre = h.texto(5, f);
        d.zona = h.texto(7, f);
        d.factura = h.texto(8, f);
        d.bultos = int(bultos);
        d.monto = monto;
        d.id_mov = int(id_mov);
        d.id_alm = int(id_alm);
        d.guia = int(guia);
        numero = d.guia;
        documentos.push_back(d);
    }
    TraspasoLogistica& t = traspaso_logistica();
    t.documentos_guia = std::move(documentos);
    t.numero_guia = numero;
    return true;
}

void FrmGuiaTransporte::generar_guia() {
    if (!recoger_documentos_marcados()) return;
    // The transport text of the listing for the dialog's heading.
    mostrar_formulario_por_nombre(QStringLiteral("FrmGenGuia"));
    VerReporte();
}

}  // namespace morvel
