#include "logistics/frm_guia_transporte.h"

#include "core/db/conexion.h"
#include "core/db/procedimientos_logistica.h"
#include "core/db/recordset.h"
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
const QColor kLuz3D(227, 227, 227);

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
    v.margenes = MargenesImpresion{1000, 100, 100, 1000};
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
}

void FrmGuiaTransporte::agregar_encabezado_transporte(Hoja& h, const QString& transporte) {
    agregar_fila_hoja(h);
    int f = h.filas();
    h.escribir_texto(1, f, transporte.isEmpty() ? QStringLiteral("Sin Transporte") : transporte);
    h.modificar_estilo(1, f, [](EstiloCelda& e) { e.negrita = true; });
    agregar_fila_hoja(h);
    f = h.filas();
    const char* titulos[] = {"Sel", "Fecha", "Documento", "Transporte", "Cliente", "Dirección", "Zona", "Factura", "Monto", "Bultos", "Guía"};
    for (int c = 1; c <= 11; ++c) h.escribir_texto(c, f, QString::fromUtf8(titulos[c - 1]));
    h.set_bloqueada(1, f, true);
    h.set_bloqueada(2, f, true);
    h.modificar_estilo(Rango{1, f, 14, f}, [](EstiloCelda& e) {
        e.negrita = true;
        e.alineacion_h = AlineacionH::Centro;
        e.color_fondo = kLuz3D;
    });
    h.set_ancho_columna(4, 0);
}

void FrmGuiaTransporte::total_grupo(Hoja& h, int bultos) {
    agregar_fila_hoja(h);
    const int f = h.filas();
    escribir_celda_texto(h, 9, f, QStringLiteral("Total:"), true, 9, true, false, false, false);
    escribir_celda_numero(h, 10, f, bultos, true, 9, true, true);
}

void FrmGuiaTransporte::llenar(Hoja& h) {
    cmdGuia->setEnabled(false);
    QString& despacho = traspaso_logistica().despacho_transporte;
    despacho.clear();
    const int guia = es_numerico(txtBuscar->text()) ? int(std::lround(a_numero(txtBuscar->text()))) : 0;
    const bool con_transporte = cmbTransporte->currentIndex() > 0;
    if (con_transporte) despacho = cmbTransporte->currentText().section(QLatin1Char('|'), 0, 0);
    const QString estado = cmbVer->currentText();
    zonas_.clear();
    zonas_.append(QString());
    {
        Recordset z;
        z.abrir(QStringLiteral("SELECT zon_des as descripcion from zonas order by zon_des"));
        for (; !z.eof(); z.siguiente()) zonas_.append(z.texto(QStringLiteral("descripcion")));
    }
    dimensionar_hoja_reporte(h, 0, 0);
    dimensionar_hoja_reporte(h, 5, 14);
    const QDate desde = DTPDesde->date(), hasta = DTPHasta->date();
    preparar_encabezado_reporte(h,
                                QStringLiteral("Listado pedidos despachados desde ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" al ") + hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                1, false, 0, 0, 0, 0, false, 2);
    Recordset rs;
    reporteGuiasTransportes(rs, conexion(), desde.toString(QStringLiteral("yyyy-MM-dd")), hasta.toString(QStringLiteral("yyyy-MM-dd")),
                            despacho.trimmed(), estado, guia);
    despacho.clear();
    const QString lista_zonas = zonas_.join(QLatin1Char('\t'));  // every row offers the same zones
    bool primero = true;
    int bultos = 0;
    // the routine's columns by their place: transporte, fecha_mov, mi_tipo_doc, mi_nro_fv, chofer,
    // solicitante, direccion, zona, factura, monto, bultos, guia, id_mov, id_alm, id_tipo, cod_cliente
    const auto texto = [&rs](int i) { return a_texto(rs.campo(i)); };
    for (; !rs.eof(); rs.siguiente()) {
        const QString transporte = texto(0);
        if (primero || transporte != despacho) {
            if (!primero) total_grupo(h, bultos);
            bultos = 0;
            agregar_encabezado_transporte(h, transporte);
            despacho = transporte;
            primero = false;
        }
        agregar_fila_hoja(h);
        const int f = h.filas();
        h.escribir_casilla(1, f, guia > 0);
        static const char centrada = 0;  // worked out once per style, not per row
        h.modificar_estilo(1, f, &centrada, 0, [](EstiloCelda& e) { e.alineacion_h = AlineacionH::Centro; });
        auto txt = [&](int c, const QString& t, bool centrada = false, bool multi = false) {
            escribir_celda_texto(h, c, f, t, false, 9, true, multi, centrada, false);
        };
        txt(2, fecha_dma(a_fecha(rs.campo(1))), true);
        txt(3, texto(2) + QLatin1Char(' ') + texto(3), true);
        txt(4, texto(4));
        txt(5, texto(5));
        txt(6, texto(6), false, true);
        h.set_lista(7, f, lista_zonas);
        escribir_celda_texto(h, 7, f, texto(7), false, 9, false, false, false, false);
        escribir_celda_texto(h, 8, f, texto(8), false, 9, false, false, false, false);
        escribir_celda_numero(h, 9, f, a_doble(rs.campo(9)), false, 9, false, true);
        const QVariant paquetes = rs.campo(10);
        txt(10, a_texto(paquetes), true);
        escribir_celda_texto(h, 11, f, texto(11), false, 9, false, false, true, false);
        txt(12, texto(12));
        txt(13, texto(13));
        txt(14, texto(14) + QLatin1Char('-') + texto(15));
        bultos += a_entero(paquetes);
        if (!avanzar()) return;
    }
    total_grupo(h, bultos);
    if (con_transporte) cmdGuia->setEnabled(true);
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
        h.escribir_casilla(1, f, !h.dato(1, f).toBool());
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
        if (d.zona.size() > 30 || d.factura.size() > 10) {
            mostrar_advertencia(QStringLiteral("El documento ") + h.texto(3, f) +
                                QStringLiteral(" tiene una zona de más de 30 caracteres o una factura de más de 10"));
            return false;
        }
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
