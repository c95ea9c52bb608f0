#include "finance/cheque.h"

#include "core/ajustes_empresa.h"
#include "core/negocio/terceros.h"
#include "core/traspaso.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/letras.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <cmath>

namespace morvel {

namespace {

// Places texts and lines in millimetres from the top-left corner of the printable area.
class LienzoMm {
public:
    explicit LienzoMm(QPagedPaintDevice& d) : p_(&d), escala_(d.logicalDpiX() / 25.4)
    {
        fuente_ = QFont(QStringLiteral("Courier New"));
        fuente_.setStyleHint(QFont::TypeWriter);
        tamano(10);
    }
    bool activo() const { return p_.isActive(); }
    void tamano(double puntos)
    {
        fuente_.setPointSizeF(puntos);
        p_.setFont(fuente_);
    }
    double ancho(const QString& t) const { return QFontMetricsF(fuente_, p_.device()).horizontalAdvance(t) / escala_; }
    double ancho_pagina() const { return p_.device()->width() / escala_; }
    void texto(double x, double y, const QString& t)
    {
        if (t.isEmpty())
            return;
        p_.drawText(QPointF(x * escala_, y * escala_ + QFontMetricsF(fuente_, p_.device()).ascent()), t);
    }
    // A text whose right end is x.
    void texto_derecha(double x, double y, const QString& t) { texto(x - ancho(t), y, t); }
    void linea(double x1, double y1, double x2, double y2)
    {
        p_.drawLine(QPointF(x1 * escala_, y1 * escala_), QPointF(x2 * escala_, y2 * escala_));
    }
    QPainter& pintor() { return p_; }

private:
    QPainter p_;
    double escala_;
    QFont fuente_;
};

QString monto(double v) { return formatear_numero(v, empresa().formato_numero); }

}  // namespace

QStringList partir_descripcion_cheque(const QString& descripcion)
{
    // printed in upper case, whole or in its pieces
    const QString texto = descripcion.toUpper();
    const int largo = texto.size();
    const int n = static_cast<int>(std::nearbyint(largo / 45.0 + 0.5));  // halves to even
    if (n < 2)
        return {texto};
    QStringList lineas;
    int inicio = 0;
    for (int slot = 0; slot <= n; ++slot) {
        if (inicio + 45 >= largo) {
            const QString resto = texto.mid(inicio);
            QString l = resto;
            while (l.startsWith(QLatin1Char(' ')))
                l.remove(0, 1);
            if (!l.isEmpty())
                lineas << l;
            break;
        }
        QString ventana = texto.mid(inicio, 45);
        while (ventana.startsWith(QLatin1Char(' ')))
            ventana.remove(0, 1);
        const int p = ventana.lastIndexOf(QLatin1Char(' ')) + 1;
        const int paso = p > 0 ? p : 45;
        QString l = texto.mid(inicio, paso);
        while (l.startsWith(QLatin1Char(' ')))
            l.remove(0, 1);
        if (!l.isEmpty())
            lineas << l;
        inicio += paso;
    }
    return lineas;
}

bool imprimir_cheque_comprobante(QPagedPaintDevice& destino, const DatosCheque& d)
{
    Conexion& c = conexion();
    Recordset rs;
    rs.abrir(c, QStringLiteral("SELECT ciudad FROM empresa"));
    const QString ciudad = rs.eof() ? QString() : rs.texto(QStringLiteral("ciudad"));
    rs.cerrar();
    rs.abrir(c, QStringLiteral("SELECT cb.*, b.descripcion AS banco_nombre FROM cuentas_bancarias cb "
                               "LEFT JOIN bancos b ON b.id_banco = cb.id_banco WHERE cb.codigo = ?"),
             {d.cuenta});
    if (rs.eof())
        return false;
    auto x = [&](const char* n) { return a_numero(rs.campo(QString::fromLatin1(n) + QStringLiteral("_x"))); };
    auto y = [&](const char* n) { return a_numero(rs.campo(QString::fromLatin1(n) + QStringLiteral("_y"))); };
    auto ambos = [&](const char* n) { return x(n) > 0 && y(n) > 0; };
    auto alguno = [&](const char* n) { return x(n) > 0 || y(n) > 0; };
    // any value but 0 leaves out the total's caption; the True literal also draws the frame
    const int lineas = a_entero(rs.campo(QStringLiteral("lineas")));
    const bool marco = lineas == sesion().dialecto_verdadero;
    const int debe_haber = a_entero(rs.campo(QStringLiteral("debe_haber")));
    const bool con_codigo = a_entero(rs.campo(QStringLiteral("proveedor"))) != 0;
    const double paso = a_numero(rs.campo(QStringLiteral("pos_lineas")));

    destino.setPageSize(QPageSize(QPageSize::Letter));
    LienzoMm l(destino);
    if (!l.activo())
        throw ErrorBD(QStringLiteral("No se pudo iniciar la impresión del cheque"));

    // the cheque face
    l.tamano(10);
    l.texto(x("pos_monto_ch"), y("pos_monto_ch"), QStringLiteral("*** ") + monto(d.monto) + QStringLiteral(" ***"));
    l.texto(x("pos_benef_ch"), y("pos_benef_ch"), d.beneficiario.toUpper());
    double en_letras = d.monto;
    const QString letras = monto_en_letras(en_letras).trimmed().toUpper();
    l.tamano(9);
    if (letras.size() < 63) {
        l.texto(x("pos_monto_ch_lt"), y("pos_monto_ch_lt"), letras);
    } else {
        const int con = letras.indexOf(QStringLiteral("CON"), 0, Qt::CaseInsensitive);
        l.texto(x("pos_monto_ch_lt"), y("pos_monto_ch_lt"), con > 0 ? letras.left(con) : letras);
        if (con > 0)
            l.texto(x("pos_monto_ch_lt"), y("pos_monto_ch_lt") + 4.5, letras.mid(con));
    }
    l.tamano(10);
    l.texto(x("pos_lugar_ch"), y("pos_lugar_ch"), ciudad);
    const QLocale es(QLocale::Spanish, QLocale::Venezuela);
    l.texto(x("pos_dia_mes_ch"), y("pos_dia_mes_ch"), es.toString(d.fecha, QStringLiteral("dd MMMM")).toUpper());
    l.texto(x("pos_ano_ch"), y("pos_ano_ch"), QLatin1Char(' ') + QString::number(d.fecha.year()));
    l.texto(x("pos_numero_ch"), y("pos_numero_ch"), d.numero);
    if (ambos("pos_banco_ch"))
        l.texto(x("pos_banco_ch"), y("pos_banco_ch"), d.texto_cuenta.toUpper());
    l.tamano(9);
    if (alguno("pos_cta_emp"))
        l.texto(x("pos_cta_emp"), y("pos_cta_emp"), empresa().empresa_razon_social.toUpper());
    if (alguno("pos_concepto"))
        l.texto(x("pos_concepto"), y("pos_concepto"), d.concepto);
    if (alguno("pos_fecha"))
        l.texto_derecha(x("pos_fecha"), y("pos_fecha"), QStringLiteral("Fecha: ") + d.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    if (alguno("pos_entidad"))
        l.texto(x("pos_entidad"), y("pos_entidad"), rs.texto(QStringLiteral("banco_nombre")));
    if (alguno("pos_nro_cta"))
        l.texto(x("pos_nro_cta"), y("pos_nro_cta"), rs.texto(QStringLiteral("codigo")));
    if (d.no_endosable && ambos("pos_cta_end"))
        l.texto(x("pos_cta_end"), y("pos_cta_end"), QStringLiteral("NO ENDOSABLE"));
    l.tamano(11);
    bool es_numero = false;
    const qlonglong comp = d.comprobante.trimmed().toLongLong(&es_numero);
    l.texto(x("pos_comp_ch"), y("pos_comp_ch"),
            es_numero ? QStringLiteral("%1").arg(comp, 8, 10, QLatin1Char('0')) : d.comprobante);

    // the lines block, or the expense relation it settles
    Recordset mov;
    mov.abrir(c, QStringLiteral("SELECT id_rel FROM enc_cxp WHERE id_mov = ?"), {d.id_mov});
    const QString id_rel = mov.eof() ? QString() : mov.texto(QStringLiteral("id_rel")).trimmed();
    mov.cerrar();
    l.tamano(8);
    double desplazamiento = paso;
    if (!id_rel.isEmpty() && id_rel != QLatin1String("0")) {
        QString relacion;
        mov.abrir(c, QStringLiteral("SELECT fecha_rel, descrip_rel FROM rel_gto WHERE id_rel = ?"), {id_rel});
        if (!mov.eof()) {
            const QString descripcion = mov.texto(QStringLiteral("descrip_rel")).trimmed();
            relacion = descripcion.isEmpty()
                           ? QStringLiteral("Liquidación de Caja Chica Fecha ") +
                                 mov.campo(QStringLiteral("fecha_rel")).toDate().toString(QStringLiteral("dd/MM/yyyy"))
                           : QStringLiteral("Liquidación de ") + descripcion;
        }
        mov.cerrar();
        l.texto(x("pos_cta_ch"), y("pos_cta_ch") + desplazamiento, QStringLiteral("N/A"));
        l.texto(x("pos_descrip_ch"), y("pos_descrip_ch") + desplazamiento, relacion.toUpper());
        l.texto_derecha(x("pos_descrip_monto_ch"), y("pos_descrip_monto_ch") + desplazamiento, monto(d.monto));
    } else {
        mov.abrir(c, QStringLiteral("SELECT cc_mov, descripcion, monto FROM ren_cxp WHERE id_mov = ? ORDER BY id_registro"), {d.id_mov});
        for (; !mov.eof(); mov.siguiente()) {
            l.texto(x("pos_cta_ch"), y("pos_cta_ch") + desplazamiento, mov.texto(QStringLiteral("cc_mov")).toUpper());
            const double m = mov.doble(QStringLiteral("monto"));
            const QString t = monto(m);
            if (debe_haber != 0 && !(m > 0))
                l.texto(x("pos_descrip_monto_ch") + l.ancho(t), y("pos_descrip_monto_ch") + desplazamiento, t);
            else
                l.texto_derecha(x("pos_descrip_monto_ch"), y("pos_descrip_monto_ch") + desplazamiento, t);
            const QStringList partes = partir_descripcion_cheque(mov.texto(QStringLiteral("descripcion")));
            for (const QString& parte : partes) {
                l.texto(x("pos_descrip_ch"), y("pos_descrip_ch") + desplazamiento, parte);
                desplazamiento += paso;
            }
        }
        mov.cerrar();
    }

    l.tamano(11);
    l.texto_derecha(x("pos_total_importe_ch"), y("pos_total_importe_ch"),
                    lineas != 0 ? monto(d.monto) : QStringLiteral("TOTAL DEL DOCUMENTO....:\t") + monto(d.monto));
    l.tamano(9);
    if (ambos("pos_impreso"))
        l.texto(x("pos_impreso"), y("pos_impreso"), QStringLiteral("Impreso por : ") + sesion().usuario_nombre);
    const QString pagado = ((con_codigo ? d.codigo_benef : QString()) + QLatin1Char(' ') + d.pagado_a).trimmed();
    if (ambos("pos_pagado"))
        l.texto(x("pos_pagado"), y("pos_pagado"), pagado);

    if (marco) {
        const double w = l.ancho_pagina();
        QPen pluma(Qt::black);
        pluma.setStyle(Qt::DotLine);
        l.pintor().setPen(pluma);
        l.tamano(8);
        l.texto(9, 95, pagado);
        for (double ly : {100.0, 110.0, 190.0, 195.0, 205.0, 220.0, 227.0, 235.0, 250.0})
            l.linea(9, ly, w - 10, ly);
        l.linea(9, 100, 9, 190);
        l.linea(w - 10, 100, w - 10, 190);
        for (double lx : {9.0, 50.0, 100.0, 150.0, w - 10})
            l.linea(lx, 195, lx, 220);
        for (double lx : {9.0, 70.0, 110.0, 150.0, w - 10})
            l.linea(lx, 227, lx, 250);
        l.texto(x("pos_comp_ch") - 40, y("pos_comp_ch"), QStringLiteral("EGRESO NRO."));
        l.texto(x("pos_total_importe_ch") - 50, y("pos_total_importe_ch"), QStringLiteral("TOTAL PAGO:"));
        l.texto(x("pos_numero_ch"), y("pos_numero_ch") - 5, QStringLiteral("NRO CHEQUE"));
        l.texto(x("pos_banco_ch"), y("pos_banco_ch") - 5, QStringLiteral("CUENTA BANCARIA"));
        if (debe_haber == sesion().dialecto_verdadero) {
            l.texto_derecha(x("pos_descrip_monto_ch"), y("pos_banco_ch") - 5, QStringLiteral("DEBE"));
            l.texto(x("pos_descrip_monto_ch") + l.ancho(QStringLiteral("HABER")), y("pos_banco_ch") - 5, QStringLiteral("HABER"));
        }
        const double xs[] = {11, 52, 102, 152};
        const char* firmas[] = {"REALIZADO POR", "REVISADO", "AUTORIZADO POR", "CONTABILIZADO"};
        for (int i = 0; i < 4; ++i)
            l.texto(xs[i], 200, QString::fromUtf8(firmas[i]));
        l.texto((w - l.ancho(QStringLiteral("RECIBÍ CONFORME"))) / 2, 222, QStringLiteral("RECIBÍ CONFORME"));
        const double xr[] = {11, 72, 112, 152};
        const char* recibo[] = {"NOMBRE", "CÉDULA", "FECHA", "FIRMA"};
        for (int i = 0; i < 4; ++i)
            l.texto(xr[i], 230, QString::fromUtf8(recibo[i]));
        l.tamano(7);
        const AjustesEmpresa& e = empresa();
        l.texto((w - l.ancho(e.empresa_dir_fiscal)) / 2, 255, e.empresa_dir_fiscal);
        l.texto((w - l.ancho(e.empresa_telefonos)) / 2, 260, e.empresa_telefonos);
    }
    return true;
}

int imprimir_cheque_comprobante(const DatosCheque& d)
{
    // Each copy is a print job of its own, read and painted afresh; the printer is told one copy
    // per job so that a printer able to copy by itself does not multiply them.
    QPrinter& impresora = impresora_actual();
    const int copias = std::max(1, impresora.copyCount());
    impresora.setCopyCount(1);
    int impresas = 0;
    try {
        while (impresas < copias && imprimir_cheque_comprobante(impresora, d))
            ++impresas;
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QStringLiteral("No se pudo imprimir el cheque; el movimiento quedó guardado"), e.mensaje());
    }
    impresora.setCopyCount(copias);
    return impresas;
}

void imprimir_cheque_pago(QWidget* formulario, DatosCheque d, const QString& tipo_documento) {
    // no document type's paper applies to the cheque
    Traspaso& t = traspaso();
    t.documento_tipo.clear();
    configurar_impresora_documento(formulario);
    t.documento_tipo = tipo_documento;
    if (t.modo_impresion != 0) {
        mostrar_advertencia(QStringLiteral("Impresión Cancelada"));
        return;
    }
    try {
        d.pagado_a = buscar_razon_social_proveedor(d.codigo_benef);
    } catch (const ErrorBD& err) {
        mostrar_advertencia(QString(), err.mensaje());
        return;
    }
    imprimir_cheque_comprobante(d);
}

}  // namespace morvel
