#include "printing/formato_usuario.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"
#include "core/db/recordset.h"
#include "core/letras.h"
#include "core/numeros.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"
#include "core/traspaso.h"
#include "core/ui/interfaz.h"
#include "core/valores.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <cmath>

namespace morvel {

namespace {

constexpr double kSeparacion = 0.55;  // the printer's line step in cm
constexpr int kResolucionBorrador = 150;  // the printer's draft quality, in dots per inch

QString mascara_montos() { return empresa().formato_numero; }

// The integer nearest to x, a half going to the even integer.
int entero_cercano(double x) { return int(std::nearbyint(x)); }

// A column of double-precision type: a value read as such or, for a null, its column's type.
bool es_doble(const Recordset& rs, const QString& columna, const QVariant& v) {
    const int t = (v.isNull() ? rs.tipo_campo(columna) : v.metaType()).id();
    return t == QMetaType::Double || t == QMetaType::Float;
}

// A value as the layout prints it: dates in the short date form, other values as text.
QString texto_valor(const QVariant& v) {
    if (v.isNull()) return QString();
    const int t = v.metaType().id();
    if (t == QMetaType::QDateTime) return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    if (t == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString s = v.toString();
    static const QRegularExpression fecha(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2})?)?$"));
    if (fecha.match(s).hasMatch()) return a_fecha(s).toString(QStringLiteral("dd/MM/yyyy"));
    return s;
}

QString rellenar(const QString& s, int n) { return s.leftJustified(n, QLatin1Char(' ')); }

QString sin_blancos_izquierda(const QString& s) {
    int i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' ')) ++i;
    return s.mid(i);
}

// The page of the current document: fonts and positions in centimetres of the printable area.
class Lienzo {
public:
    Lienzo(QPainter& p, QPagedPaintDevice& d) : p_(p), d_(d) {
        px_cm_ = d.logicalDpiX() / 2.54;
        py_cm_ = d.logicalDpiY() / 2.54;
        fuente(10, QStringLiteral("Roman 12cpi"), false);
    }
    void fuente(int tamano, const QString& nombre, bool negrita) {
        QFont f(nombre);
        f.setPointSizeF(tamano > 0 ? tamano : 10);
        f.setBold(negrita);
        p_.setFont(f);
        font_ = f;
    }
    double ancho(const QString& t) const { return QFontMetricsF(font_, &d_).horizontalAdvance(t) / px_cm_; }
    void escribir(double x, double y, const QString& t) {
        const QFontMetricsF fm(font_, &d_);
        p_.drawText(QPointF(x * px_cm_, y * py_cm_ + fm.ascent()), t);
    }

private:
    QPainter& p_;
    QPagedPaintDevice& d_;
    QFont font_;
    double px_cm_ = 1, py_cm_ = 1;
};

ItemFormato leer_item(const Recordset& rs) {
    ItemFormato i;
    i.tipo_doc = rs.texto(QStringLiteral("tipo_doc"));
    i.tipo_mov = rs.entero(QStringLiteral("tipo_mov"));
    i.descripcion = rs.texto(QStringLiteral("descripcion"));
    i.sistema = short(rs.entero(QStringLiteral("sistema")));
    i.pos_x = rs.doble(QStringLiteral("pos_x"));
    i.pos_y = rs.doble(QStringLiteral("pos_y"));
    i.longitud = rs.entero(QStringLiteral("longitud"));
    i.resaltada = short(rs.entero(QStringLiteral("resaltada")));
    i.separacion = rs.doble(QStringLiteral("separacion"));
    i.tamano = rs.entero(QStringLiteral("tamano"));
    i.fuente = rs.texto(QStringLiteral("fuente"));
    if (rs.tiene_campo(QStringLiteral("logo"))) i.logo = short(rs.entero(QStringLiteral("logo")));
    if (rs.tiene_campo(QStringLiteral("resumen"))) i.resumen = short(rs.entero(QStringLiteral("resumen")));
    if (rs.tiene_campo(QStringLiteral("limite"))) i.limite = rs.entero(QStringLiteral("limite"));
    return i;
}

// The lines of a document with the computed columns the detail of a layout may name. A line
// whose article is no longer in the master prints too (its article's columns empty), so that the
// lines printed add up to the document's totals.
QString consulta_renglones() {
    const QString neto = QStringLiteral("(a.cantidad * (a.precio - a.precio * a.dcto / 100))");
    const QString factor = QStringLiteral("(CASE WHEN c.factor > 0 THEN c.factor ELSE 1 END)");
    return QStringLiteral(
               "SELECT a.*, a.precio * a.cantidad AS subtotal_item, "
               "a.precio * a.cantidad * (1 + a.porc_iva / 100) AS total_item, "
               "CASE WHEN a.porc_iva = 0 THEN '(E)' ELSE '' END AS exento_producto, "
               "COALESCE((SELECT u.uni_des FROM unidad u WHERE u.uni_id = b.cod_uni), '') AS des_uni, "
               "b.capacidad, b.botella, b.gl, CASE WHEN b.importado = 0 THEN 'N' ELSE 'I' END AS importado, "
               "a.cantidad * b.botella AS tbotellas, a.cantidad * b.botella * b.capacidad AS litros, "
               "CASE WHEN b.botella = 0 THEN a.precio ELSE a.precio / b.botella END AS pvp, "
               "CAST(CAST(ROUND(a.cantidad, 0) AS SIGNED) AS CHAR) AS cantidad_entero, "
               "%1 AS subtotal_item2, ROUND(%1, 2) * %2 AS subtotal_item_bs, "
               "ROUND(%1, 2) * %2 / (CASE WHEN a.cantidad = 0 THEN 1 ELSE a.cantidad END) AS precio_bs, "
               "CASE WHEN c.factor > 0 THEN ROUND(%1, 2) / c.factor ELSE 0.0 END AS subtotal_item_dl, "
               "CASE WHEN c.factor > 0 THEN ROUND(a.precio / c.factor, 2) ELSE 0.0 END AS precio_dl "
               "FROM renventa a INNER JOIN encventa c ON a.tipo_doc = c.tipo_doc AND a.numero = c.numero "
               "LEFT JOIN articulos b ON a.codart = b.codigo ")
        .arg(neto, factor);
}

// One document on its page.
class ImpresorDocumento {
public:
    ImpresorDocumento(Lienzo& l, const Recordset& documento, ReglasFormato reglas)
        : l_(l), doc_(documento), grupo_(reglas == ReglasFormato::Grupo) {}

    void grupo(int tipo_mov) {
        std::vector<ItemFormato> items;
        try {
            items = items_formato(traspaso().documento_tipo, tipo_mov);
        } catch (const ErrorBD& e) {
            mostrar_advertencia(QString(), e.mensaje());
            return;
        }
        double d = 0;
        for (const ItemFormato& it : items) {
            try {
                if (it.logo != 0) continue;  // a logo item leaves its place blank
                bool numerico = false;
                QStringList bloque;
                QString texto = texto_item(it, numerico, bloque);
                especiales(it, texto, bloque, numerico);
                const bool resumen = !grupo_ && it.resumen == -1;
                const double extra = resumen ? ultima_y_renglones() : 0;
                if (bloque.isEmpty()) {
                    colocar(it, texto, numerico, it.pos_y + d + extra);
                    continue;
                }
                const double s = it.separacion > 0 ? it.separacion : kSeparacion;
                for (const QString& linea : std::as_const(bloque)) {
                    if (linea.isEmpty()) continue;
                    colocar(it, linea, numerico, it.pos_y + d + (resumen ? ultima_y_renglones() : 0));
                    d += s;
                }
                d -= s * (bloque.size() - 1);
            } catch (const std::exception& e) {
                // The group ends at the failing item.
                mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
                return;
            }
        }
    }

    void renglones(const QString& tipo_doc, const QVariant& numero) {
        if (grupo_) {
            renglones_grupo(tipo_doc, numero);
            return;
        }
        Recordset rs;
        rs.abrir(consulta_renglones() + QStringLiteral("WHERE a.tipo_doc = ? AND a.numero = ? ORDER BY a.id_renglon"),
                 {tipo_doc, numero});
        const std::vector<ItemFormato> items = items_formato(tipo_doc, 1);
        double o = 0, q = 0, g = kSeparacion;
        for (; !rs.eof(); rs.siguiente()) {
            int e = 1;
            for (const ItemFormato& it : items) {
                if (it.separacion > 0) g = it.separacion;
                bool numerico = false;
                QString texto;
                QStringList bloque;
                if (it.sistema == 0) {
                    texto = it.descripcion;
                } else {
                    const QVariant v = rs.campo(it.descripcion);
                    if (es_doble(rs, it.descripcion, v)) {
                        numerico = true;
                        const QString m = (it.descripcion.toUpper() == QLatin1String("CANTIDAD") ||
                                           it.descripcion.toUpper() == QLatin1String("PORC_IVA"))
                                              ? QStringLiteral("###,###.00")
                                              : mascara_montos();
                        texto = texto_numero_formato(v.toDouble(), m, !grupo_);
                    } else {
                        const QString valor = texto_valor(v);
                        if (it.longitud > 0) {
                            const int n = entero_cercano(double(valor.size()) / it.longitud + 0.5);
                            if (n > 1)
                                for (int k = 0; k <= n; ++k) bloque << valor.mid(k * it.longitud, it.longitud);
                            texto = valor.left(it.longitud);
                        } else {
                            texto = it.limite > 0 ? valor.left(it.limite) : valor;
                        }
                    }
                }
                if (bloque.isEmpty()) {
                    const double y = it.pos_y + o;
                    ultima_y_renglones() = y;
                    colocar(it, texto, numerico, y);
                    continue;
                }
                int c = 0;
                const double s = it.separacion > 0 ? it.separacion : kSeparacion;
                const int n = int(bloque.size()) - 1;
                for (int k = 0; k < n; ++k) {
                    if (bloque.at(k).isEmpty()) continue;
                    const double y = it.pos_y + o;
                    ultima_y_renglones() = y;
                    QString t = bloque.at(k).trimmed();
                    if (k != n - 1 && t.size() < it.longitud) {
                        const int j = buscar_ultima_posicion(1, it.longitud, t, QStringLiteral(" "));
                        t = t.left(j) + QString(it.longitud - t.size(), QLatin1Char(' ')) + t.mid(j);
                    }
                    colocar(it, t, false, y);
                    ++c;
                    q = s;
                    o += s;
                }
                e = c - 1;
                o -= s * c;
            }
            o = e * g + o + q;
            q = 0;
        }
    }

private:
    // The detail of a group company's layout: a text with a cut length breaks at blanks into its
    // slots; each line starts one pitch (the last positive spacing of the items) below the one
    // before, or, after a cut item, by its slots less one pitches plus the item's spacing.
    void renglones_grupo(const QString& tipo_doc, const QVariant& numero) {
        Recordset rs;
        rs.abrir(consulta_renglones() + QStringLiteral("WHERE a.tipo_doc = ? AND a.numero = ? ORDER BY a.id_renglon"),
                 {tipo_doc, numero});
        const std::vector<ItemFormato> items = items_formato(tipo_doc, 1);
        double desplazamiento = 0, paso = kSeparacion, arrastre = 0;
        for (; !rs.eof(); rs.siguiente()) {
            int extra = 1;
            for (const ItemFormato& it : items) {
                if (it.separacion > 0) paso = it.separacion;
                bool numerico = false;
                QStringList bloque;
                const QString texto = texto_item(it, numerico, bloque, &rs);
                if (bloque.isEmpty()) {
                    colocar(it, texto, numerico, it.pos_y + desplazamiento);
                    continue;
                }
                const double s = it.separacion > 0 ? it.separacion : kSeparacion;
                for (const QString& pieza : std::as_const(bloque)) {
                    if (pieza.isEmpty()) continue;
                    colocar(it, pieza, false, it.pos_y + desplazamiento);
                    desplazamiento += s;
                    arrastre = s;
                }
                const int n = int(bloque.size()) - 1;
                extra = n - 1;
                desplazamiento -= s * n;
            }
            desplazamiento += extra * paso + arrastre;
            arrastre = 0;
        }
    }

    // The value of a system item read from `fuente` (the document's row when null).
    QString texto_item(const ItemFormato& it, bool& numerico, QStringList& bloque, const Recordset* fuente = nullptr) {
        if (it.sistema == 0) return it.descripcion;
        const Recordset& rs = fuente ? *fuente : doc_;
        const QVariant v = rs.campo(it.descripcion);
        if (es_doble(rs, it.descripcion, v)) {
            numerico = true;
            return texto_numero_formato(v.toDouble(), !grupo_ && it.descripcion.toUpper() == QLatin1String("IVA_DOC")
                                                         ? QStringLiteral("###,###.00")
                                                         : mascara_montos(),
                                        !grupo_);
        }
        const QString valor = texto_valor(v);
        if (it.longitud > 0) {
            bloque = partir_en_blancos(valor, it.longitud);
            return valor.left(it.longitud);
        }
        return valor;
    }

    double columna(const char* nombre) const {
        const QString n = QString::fromLatin1(nombre);
        return doc_.tiene_campo(n) ? a_doble(doc_.campo(n)) : 0;
    }

    QString fecha_columna(const char* nombre) const {
        const QString n = QString::fromLatin1(nombre);
        return doc_.tiene_campo(n) ? a_fecha(doc_.campo(n)).toString(QStringLiteral("dd/MM/yyyy")) : QString();
    }

    void especiales(const ItemFormato& it, QString& texto, QStringList& bloque, bool& numerico) {
        const QString& n = it.descripcion;
        const QString fmt = mascara_montos();
        auto monto_bs = [&](double v, double tasa, bool cero) {
            return cero && v == 0 ? QStringLiteral("0,00") : formatear_numero(v * tasa, fmt);
        };
        if (n == QLatin1String("total_en_letras")) {
            double m = columna("total") + (grupo_ ? 0 : columna("monto_igtf"));
            texto = monto_en_letras(m);
        } else if (n == QLatin1String("precinto")) {
            const QString p = doc_.tiene_campo(n) ? doc_.texto(n) : QString();
            texto = p.trimmed().isEmpty() ? QString() : QStringLiteral("PRECINTO: ") + p;
        } else if (n == QLatin1String("dias_creditos")) {
            const QDate e = a_fecha(doc_.campo(QStringLiteral("fecha_emision")));
            const QDate v = a_fecha(doc_.campo(QStringLiteral("fecha_vence")));
            const qint64 dias = (e.isValid() && v.isValid()) ? e.daysTo(v) : 0;
            texto = dias != 0 ? QString::number(dias) + QStringLiteral(" Día(s)") : QString();
        } else if (n == QLatin1String("dia_emision") || n == QLatin1String("dia_mes")) {
            texto = formatear_numero(columna(n == QLatin1String("dia_emision") ? "dia_emision" : "dia_mes"), QStringLiteral("00"));
        } else if (n == QLatin1String("fecha_emision") || n == QLatin1String("fecha_vence")) {
            const QDate f = a_fecha(texto.isEmpty() ? doc_.campo(n) : QVariant(texto));
            texto = f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : texto;
        } else if (grupo_) {
            // a group company's layout has no currency notes
        } else if (n == QLatin1String("dolar_ref")) {
            const double t = columna("dolar_ref");
            bloque.clear();
            texto.clear();
            if (t > 0)
                bloque = {rellenar(QStringLiteral("Subtotal Bs."), 29) + monto_bs(columna("subtotal2"), t, true),
                          rellenar(QStringLiteral("Descuento Bs."), 27) + monto_bs(columna("descuento"), t, true),
                          rellenar(QStringLiteral("Total Exento Bs."), 28) + monto_bs(columna("texcenta"), t, true),
                          rellenar(QStringLiteral("Base Imponible Bs."), 25) + monto_bs(columna("subtotal"), t, true),
                          QStringLiteral("IVA ") + formatear_numero(columna("iva_doc"), fmt) + rellenar(QStringLiteral("%"), 20) +
                              monto_bs(columna("tiva_tmp"), t, true),
                          rellenar(QStringLiteral("3% IGTF Bs."), 33) + monto_bs(columna("monto_igtf"), t, false),
                          rellenar(QStringLiteral("Total Bs."), 33) + monto_bs(columna("total") + columna("monto_igtf"), t, false),
                          QStringLiteral("A los solos efectos de lo previsto en el Art. 25 de la Ley de Impuesto al valor agregado se"),
                          QStringLiteral("expresa los montos de la factura en Dólares ($) considerando la tasa de cambio corriente "),
                          QStringLiteral("establecida el BCV de Bs / Dólares ") + formatear_numero(t, fmt) + QStringLiteral(" BCV. Fuente ") +
                              fecha_columna("fecha_emision")};
            numerico = false;
        } else if (n == QLatin1String("dolar_ref2")) {
            const double t = columna("dolar_ref2");
            bloque.clear();
            texto.clear();
            if (t > 0)
                bloque = {QStringLiteral("El monto total expresado en USD de este documento es un equivalente a"),
                          QStringLiteral("USD $ ") + formatear_numero(columna("total"), QStringLiteral("###,###.00")) +
                              QStringLiteral(" a la tasa oficial de Bs ") + formatear_numero(t, fmt) + QStringLiteral(" del BCV de Fecha ") +
                              fecha_columna("fecha_emision"),
                          QStringLiteral("Providencia 0071 Art. 13")};
            numerico = false;
        } else if (n == QLatin1String("dolar_ref3")) {
            const double t = columna("dolar_ref3");
            bloque.clear();
            texto.clear();
            if (t > 0)
                bloque = {QStringLiteral("Tasa de Cambio BCV vigente al ") + fecha_columna("fecha_emision"),
                          QStringLiteral("_________ ") + formatear_numero(columna("dolar_ref2"), QStringLiteral("###,###.0000")) +
                              QStringLiteral(" Bs por USD $ _________")};
            numerico = false;
        } else if (n == QLatin1String("dolar_ref4")) {
            bloque.clear();
            texto.clear();
            if (columna("dolar_ref2") > 0)
                bloque = {QStringLiteral("al tipo de cambio BCV BS. ") +
                              formatear_numero(columna("dolar_ref2"), QStringLiteral("###,###.0000")),
                          QString()};
            numerico = false;
        }
    }

    void colocar(const ItemFormato& it, const QString& texto, bool numerico, double y) {
        // (a document of another company of the group measures its number before the row's bold)
        l_.fuente(it.tamano, it.fuente, !grupo_ && it.resaltada != 0);
        const double x = it.pos_x - (numerico ? l_.ancho(texto.trimmed()) : 0);
        if (grupo_ && it.resaltada != 0) l_.fuente(it.tamano, it.fuente, true);
        l_.escribir(x, y, texto);
    }

    Lienzo& l_;
    const Recordset& doc_;
    bool grupo_ = false;
};

}  // namespace

double& ultima_y_renglones() {
    static double y = 0;
    return y;
}

std::vector<ItemFormato> items_formato(const QString& tipo_doc, int tipo_mov) {
    Recordset rs;
    if (tipo_mov >= 0)
        rs.abrir(QStringLiteral("SELECT * FROM tipo_doc_pers WHERE tipo_mov = ? AND tipo_doc = ? ORDER BY tipo_mov, pos_y, pos_x"),
                 {tipo_mov, tipo_doc});
    else
        rs.abrir(QStringLiteral("SELECT * FROM tipo_doc_pers WHERE tipo_doc = ? ORDER BY tipo_mov, pos_y, pos_x"), {tipo_doc});
    std::vector<ItemFormato> v;
    for (; !rs.eof(); rs.siguiente()) v.push_back(leer_item(rs));
    return v;
}

QString guardar_item_formato(const ItemFormato& i) {
    Conexion& c = conexion();
    int filas = 0;
    const bool ok = c.intentar(
        QStringLiteral("UPDATE tipo_doc_pers SET sistema = ?, pos_x = ?, pos_y = ?, resaltada = ?, resumen = ?, logo = ?, "
                       "longitud = ?, limite = ?, tamano = ?, separacion = ?, fuente = ? "
                       "WHERE tipo_doc = ? AND tipo_mov = ? AND descripcion = ? AND sistema = ?"),
        {i.sistema, i.pos_x, i.pos_y, i.resaltada, i.resumen, i.logo, i.longitud, i.limite, i.tamano, i.separacion, i.fuente,
         i.tipo_doc, i.tipo_mov, i.descripcion, i.sistema},
        &filas);
    if (!ok) throw ErrorBD(c.ultimo_error());
    if (filas > 0) return QStringLiteral("Modificó");
    c.ejecutar(QStringLiteral("INSERT INTO tipo_doc_pers (tipo_doc, tipo_mov, descripcion, sistema, juridico, pos_x, pos_y, "
                              "longitud, resaltada, tamano, fuente, separacion, logo, resumen, limite) "
                              "VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {i.tipo_doc, i.tipo_mov, i.descripcion, i.sistema, i.pos_x, i.pos_y, i.longitud, i.resaltada, i.tamano, i.fuente,
                i.separacion, i.logo, i.resumen, i.limite});
    return QStringLiteral("Registró");
}

void eliminar_item_formato(const QString& tipo_doc, int tipo_mov, const QString& descripcion, short sistema) {
    conexion().ejecutar(
        QStringLiteral("DELETE FROM tipo_doc_pers WHERE tipo_doc = ? AND tipo_mov = ? AND descripcion = ? AND sistema = ?"),
        {tipo_doc, tipo_mov, descripcion, sistema});
}

QStringList variables_sistema(int tipo_mov) {
    Recordset rs;
    if (tipo_mov == 1)
        rs.abrir(consulta_renglones() + QStringLiteral("WHERE 1 = 0"));
    else
        rs.abrir(QStringLiteral("SELECT ") + sesion().consulta_impresion_ventas + QStringLiteral(" WHERE 1 = 0"));
    QStringList v;
    for (int i = 0; i < rs.cantidad_campos(); ++i) v << rs.nombre_campo(i);
    return v;
}

QString texto_numero_formato(double valor, const QString& mascara, bool cero_delante) {
    if (valor == 0) return QStringLiteral("0,00");
    QString t = formatear_numero(valor, mascara);
    if (cero_delante && (t.startsWith(QLatin1Char(',')) || t.startsWith(QLatin1Char('.')))) t.prepend(QLatin1Char('0'));
    return t;
}

QStringList partir_en_blancos(const QString& v, int w) {
    if (w <= 0) return {};
    const int L = int(v.size());
    const int n = entero_cercano(double(L) / w + 0.5);
    if (n <= 1) return {};
    QStringList partes;
    for (int k = 0; k <= n; ++k) partes << QString();
    int inicio = 1, fin = w;
    for (int k = 0; k <= n; ++k) {
        const QString ventana = sin_blancos_izquierda(v.mid(inicio - 1, w));
        const int p = buscar_ultima_posicion(1, w, ventana, QStringLiteral(" "));
        if (inicio != fin) {
            if (fin < L && p > 0)
                partes[k] = sin_blancos_izquierda(v.mid(inicio - 1, p));
            else if (fin >= L)
                partes[k] = sin_blancos_izquierda(v.mid(inicio - 1));
            else  // a window without a blank: cut after w characters
                partes[k] = sin_blancos_izquierda(v.mid(inicio - 1, w));
        }
        if (fin < L && p > 0) {
            inicio += p;
            fin += p;
        } else if (fin >= L) {
            inicio = fin;
        } else {
            inicio += w;
            fin += w;
        }
    }
    return partes;
}

void imprimir_documentos_rango(QPainter& p, QPagedPaintDevice& dispositivo, const QString& tipo_doc, qlonglong desde,
                               qlonglong hasta, ReglasFormato reglas) {
    traspaso().documento_tipo = tipo_doc;
    cerrar_recordsets_formulario();
    Recordset documentos;
    try {
        documentos.abrir(QStringLiteral("SELECT ") + sesion().consulta_impresion_ventas +
                             QStringLiteral(" WHERE encventa.tipo_doc = ? AND encventa.numero >= ? AND encventa.numero <= ? "
                                            "ORDER BY encventa.tipo_doc, encventa.numero"),
                         {tipo_doc, desde, hasta});
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
        return;
    }
    bool primera = true;
    try {  // (a document the read cannot give ends the printout, reported as a failed opening)
        for (; !documentos.eof(); documentos.siguiente()) {
            if (!primera) dispositivo.newPage();
            primera = false;
            Lienzo lienzo(p, dispositivo);
            ultima_y_renglones() = 0;
            ImpresorDocumento doc(lienzo, documentos, reglas);
            doc.grupo(0);
            try {
                doc.renglones(tipo_doc, documentos.campo(QStringLiteral("numero")));
            } catch (const std::exception& e) {
                mostrar_advertencia(QString(), QString::fromUtf8(e.what()));
            }
            doc.grupo(2);
        }
    } catch (const ErrorBD& e) {
        mostrar_advertencia(QString(), e.mensaje());
    }
}

void imprimir_documentos_rango(const QString& tipo_doc, qlonglong desde, qlonglong hasta, int, ReglasFormato reglas) {
    // A range without documents starts no print job (an empty job would still eject a page).
    // (a failing count shows its warning and prints nothing either)
    traspaso().documento_tipo = tipo_doc;
    if (consultar_entero(QStringLiteral("SELECT COUNT(*) FROM encventa WHERE tipo_doc = ? AND numero >= ? AND numero <= ?"),
                         {tipo_doc, desde, hasta}) == 0)
        return;
    QPrinter& pr = impresora_actual();
    pr.setResolution(kResolucionBorrador);  // the layouts print in draft quality
    QPainter p;
    if (!p.begin(&pr)) {
        mostrar_advertencia(QStringLiteral("No se pudo iniciar la impresión"));
        return;
    }
    imprimir_documentos_rango(p, pr, tipo_doc, desde, hasta, reglas);
    p.end();
}

}  // namespace morvel
