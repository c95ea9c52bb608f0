#include "lines/certificados/archivo_cinta.h"

#include "core/db/busqueda_texto.h"
#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/negocio/consultas.h"
#include "core/sesion.h"
#include "core/valores.h"
#include "core/numeros.h"

#include <QSet>

#include <QDir>
#include <QHash>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvel {

namespace {

QString fecha_txt(const QDate& d)
{
    return fecha_cinta(d);
}

// A number taken to the nearest whole and zero-filled to `ancho` digits (a longer one is whole).
QString ceros(double n, int ancho)
{
    if (!std::isfinite(n))
        n = 0;
    const qlonglong entero = static_cast<qlonglong>(std::llround(n));
    if (entero < 0 || ancho > 20)
        return QStringLiteral("%1").arg(entero, ancho, 10, QLatin1Char('0'));
    char cifras[24];
    const std::to_chars_result r = std::to_chars(cifras, cifras + sizeof cifras, entero);
    const int largo = int(r.ptr - cifras);
    QString t(std::max(largo, ancho), QLatin1Char('0'));
    for (int i = 0; i < largo; ++i)
        t[t.size() - largo + i] = QLatin1Char(cifras[i]);
    return t;
}

// A text that is a number zero-filled as one; any other text unchanged.
QString ceros_si_numero(const QString& t, int ancho)
{
    bool ok = false;
    const double n = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(n) && !t.trimmed().isEmpty() ? ceros(n, ancho) : t;
}

// The group followed by the spaces that take its trimmed length up to `ancho`; never cut.
QString rellenar(const QString& grupo, int ancho)
{
    return grupo + generarEspacios(grupo.trimmed().size(), ancho);
}

}  // namespace

QString fecha_cinta(const QDate& d, char separador)
{
    if (!d.isValid())
        return {};
    int anio = 0, mes = 0, dia = 0;
    d.getDate(&anio, &mes, &dia);
    if (anio < 1000 || anio > 9999)
        return d.toString(separador ? QStringLiteral("dd%1MM%1yyyy").arg(QLatin1Char(separador)) : QStringLiteral("yyyyMMdd"));
    const char a[4] = {char('0' + anio / 1000), char('0' + anio / 100 % 10), char('0' + anio / 10 % 10), char('0' + anio % 10)};
    const char m[2] = {char('0' + mes / 10), char('0' + mes % 10)};
    const char j[2] = {char('0' + dia / 10), char('0' + dia % 10)};
    if (!separador) {
        const char t[8] = {a[0], a[1], a[2], a[3], m[0], m[1], j[0], j[1]};
        return QString::fromLatin1(t, 8);
    }
    const char t[10] = {j[0], j[1], separador, m[0], m[1], separador, a[0], a[1], a[2], a[3]};
    return QString::fromLatin1(t, 10);
}

QString generarEspacios(qsizetype largo, qsizetype ancho)
{
    return largo >= ancho ? QString() : QString(ancho - largo, QLatin1Char(' '));
}

QString registro_cabecera_cinta(const QString& cinta, const QDateTime& momento, const EmpresaCertificado& e)
{
    return QStringLiteral("REUN") + ceros_si_numero(cinta, 7) + momento.toString(QStringLiteral("yyyyMMddHHmmss")) +
           rellenar(e.nombre.trimmed(), 50).toUpper() + rellenar((e.refeciv + fecha_txt(e.ff_refeciv)).trimmed(), 246) +
           QLatin1Char('*');
}

namespace {

// The pieces of a record appended in place: a record is built in one buffer, without a text for
// each field.

// ceros(n, ancho) appended.
void agregar_ceros(QString& r, double n, int ancho)
{
    if (!std::isfinite(n))
        n = 0;
    const qlonglong entero = static_cast<qlonglong>(std::llround(n));
    if (entero < 0 || ancho > 20) {
        r += ceros(n, ancho);
        return;
    }
    char cifras[24];
    const std::to_chars_result t = std::to_chars(cifras, cifras + sizeof cifras, entero);
    const int largo = int(t.ptr - cifras);
    if (largo < ancho)
        r.resize(r.size() + (ancho - largo), QLatin1Char('0'));
    r += QLatin1StringView(cifras, largo);
}

// QString::number(n) appended.
void agregar_entero(QString& r, int n)
{
    char cifras[16];
    const std::to_chars_result t = std::to_chars(cifras, cifras + sizeof cifras, n);
    r += QLatin1StringView(cifras, int(t.ptr - cifras));
}

// ceros_si_numero(t, ancho) appended.
void agregar_ceros_si_numero(QString& r, const QString& t, int ancho)
{
    const QStringView recortado = QStringView(t).trimmed();
    // Up to 15 plain digits are their own whole number (exact as a double): the digits after the
    // leading zeros, zero-filled, without the number's parsing.
    if (!recortado.isEmpty() && recortado.size() <= 15 &&
        std::all_of(recortado.begin(), recortado.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        qsizetype cero = 0;
        while (cero + 1 < recortado.size() && recortado[cero] == u'0')
            ++cero;
        const qsizetype largo = recortado.size() - cero;
        if (largo < ancho)
            r.resize(r.size() + (ancho - largo), QLatin1Char('0'));
        r += recortado.sliced(cero);
        return;
    }
    bool ok = false;
    const double n = recortado.toDouble(&ok);
    if (ok && std::isfinite(n) && !recortado.isEmpty())
        agregar_ceros(r, n, ancho);
    else
        r += t;
}

// fecha_txt(d) appended.
void agregar_fecha(QString& r, const QDate& d)
{
    int anio = 0, mes = 0, dia = 0;
    if (d.isValid())
        d.getDate(&anio, &mes, &dia);
    if (anio < 1000 || anio > 9999) {
        r += fecha_txt(d);
        return;
    }
    const char t[8] = {char('0' + anio / 1000),  char('0' + anio / 100 % 10), char('0' + anio / 10 % 10), char('0' + anio % 10),
                       char('0' + mes / 10), char('0' + mes % 10),        char('0' + dia / 10),       char('0' + dia % 10)};
    r += QLatin1StringView(t, 8);
}

// rellenar of what was appended since `desde`: the spaces that take its trimmed length up to `ancho`.
void rellenar_desde(QString& r, qsizetype desde, int ancho)
{
    const qsizetype largo = QStringView(r).sliced(desde).trimmed().size();
    if (largo < ancho)
        r.resize(r.size() + (ancho - largo), QLatin1Char(' '));
}

// The start of a certificate's record, kInicioRegistro characters: "MA", its running number in
// seven digits and "00".
constexpr qsizetype kInicioRegistro = 11;
void agregar_inicio_registro(QString& r, int correlativo)
{
    r += QLatin1StringView("MA");
    agregar_ceros(r, correlativo, 7);
    r += QLatin1StringView("00");
}

}  // namespace

QString registro_certificado_cinta(const DatosRegistroCinta& d, int correlativo)
{
    QString r;
    r.reserve(640);
    qsizetype desde = r.size();
    agregar_inicio_registro(r, correlativo);
    r += d.cod_marca;
    rellenar_desde(r, desde, 29);
    desde = r.size();
    r += QStringView(d.modelo_txt).left(13);
    rellenar_desde(r, desde, 15);
    agregar_entero(r, d.ano_mod);
    r += d.serial_car;
    r += QLatin1Char(' ');
    r += d.serial_mot;
    r += QLatin1StringView("   ");
    r += d.placa;
    if (QStringView(d.codigo_color).trimmed().isEmpty())
        r += QLatin1StringView("SIN COLOR");
    else
        r += d.codigo_color;
    r += QLatin1StringView("  ");
    agregar_ceros(r, d.peso, 5);
    agregar_entero(r, d.ejes);
    agregar_ceros(r, d.carga, 5);
    r += QLatin1StringView("20");
    agregar_ceros(r, d.diametro, 2);
    r += d.clase_txt;
    r += QLatin1Char(' ');
    r += d.tipo_txt;
    r += QLatin1Char(' ');
    r += QStringView(d.uso_txt).trimmed();
    r += QLatin1Char(' ');
    desde = r.size();
    agregar_fecha(r, d.fecha_emision);
    if (d.rif.contains(QLatin1Char('-')))
        r += QString(d.rif).remove(QLatin1Char('-')).trimmed();
    else
        r += QStringView(d.rif).trimmed();
    r += d.puerto_entrada_txt;
    r += d.dua;
    rellenar_desde(r, desde, 35);
    agregar_fecha(r, d.f_dua);
    r += d.factura1;
    r += QLatin1StringView("     ");
    desde = r.size();
    agregar_fecha(r, d.fecha_emision_contenedor);
    r += d.nro_cert;
    rellenar_desde(r, desde, 17);
    agregar_entero(r, d.ano_fab);
    r += d.serial_car;
    r += d.serial_car;
    if (d.fact_comp.isEmpty())
        r += QLatin1StringView("SINFACTURA*****");
    else
        agregar_ceros_si_numero(r, d.fact_comp, 15);
    if (d.fecha_comp.isValid())
        agregar_fecha(r, d.fecha_comp);
    else
        r += QLatin1StringView("YYYYMMDD");
    r.resize(r.size() + 15, QLatin1Char(' '));
    r += QLatin1StringView("00000000S16002");
    r += d.refeciv;
    agregar_fecha(r, d.f_convenio);
    r += QLatin1StringView("01");
    r += d.serial_car;
    agregar_ceros_si_numero(r, d.combustible_txt, 3);
    return r;
}

QString registro_cierre_cinta(int cantidad)
{
    return QStringLiteral("RC") + ceros(cantidad, 7) + QStringLiteral("00000000000000");
}

QString nombre_archivo_cinta(const QString& carpeta, const QDateTime& momento)
{
    // A drive root ("C:\\") or a folder that already ends with a separator takes the name directly.
    const QString t = carpeta.trimmed();
    const bool raiz = t.endsWith(QLatin1Char('/')) || t.endsWith(QLatin1Char('\\'));
    const QString separador = raiz ? QString() : QString(QDir::separator());
    return carpeta + separador + QStringLiteral("TXTMotos") + QLocale().toString(momento.date(), QStringLiteral("ddMMMyy")) +
           momento.toString(QStringLiteral("HHmmss")) + QStringLiteral(".txt");
}

EmpresaCertificado empresa_certificado()
{
    EmpresaCertificado e;
    Recordset rs;
    abrir_procedimiento_certificados(rs, conexion(), "consultarCertEmpresa");
    // With several issuing companies the last one returned is the one named.
    for (; !rs.eof(); rs.siguiente()) {
        e.nombre = rs.texto(QStringLiteral("nombre"));
        e.rif = rs.texto(QStringLiteral("rif"));
        e.refeciv = rs.texto(QStringLiteral("refeciv"));
        e.ff_refeciv = rs.fecha(QStringLiteral("ff_refeciv"));
    }
    return e;
}

namespace {

// What a record reads of a certificate, its model, its container and its colour code. The colour
// names are unique within a model, so the colour joins at most one row. On MariaDB the dates and
// figures come as the server's text (its driver reads each date-time through the local time zone).
QString consulta_registros(const QString& union_tipo)
{
    const bool t = !conexion().es_sqlite();
    return QStringLiteral(
               "SELECT c.id, c.ano_mod, c.ano_fab, c.serial_car, c.serial_mot, c.placa, c.nro_cert, c.fact_comp, %2, %3, "
               "c.color_pri, c.tcombustible, c.rif_conc, c.asig_conc, c.nro_cinta, "
               "m.marca, m.cod_marca, m.modelo_txt, m.clase_txt, m.tipo_txt, m.uso_txt, "
               "m.combustible_txt, %4, %5, %6, m.ejes, m.puestos, t.rif, t.puerto_entrada, "
               "t.puerto_entrada_txt, t.dua, t.factura1, t.refeciv, %7, %8, %9, "
               "k.codigo AS codigo_color "
               "FROM certificado c %1 JOIN cert_motos m ON m.id = c.idmoto "
               "%1 JOIN cert_contenedor t ON t.id = c.plantilla "
               "LEFT JOIN cert_color k ON k.idmoto = c.idmoto AND k.nombre = c.color_pri ")
        .arg(union_tipo, columna_leida(QStringLiteral("c.fecha_emision"), QStringLiteral("fecha_emision"), t),
             columna_leida(QStringLiteral("c.fecha_comp"), QStringLiteral("fecha_comp"), t),
             columna_leida(QStringLiteral("m.peso"), QStringLiteral("peso"), t),
             columna_leida(QStringLiteral("m.carga"), QStringLiteral("carga"), t),
             columna_leida(QStringLiteral("m.diametro"), QStringLiteral("diametro"), t),
             columna_leida(QStringLiteral("t.f_dua"), QStringLiteral("f_dua"), t),
             columna_leida(QStringLiteral("t.fecha_emision"), QStringLiteral("fecha_contenedor"), t),
             columna_leida(QStringLiteral("t.f_convenio"), QStringLiteral("f_convenio"), t));
}

// The columns by position, in the order of consulta_registros.
DatosRegistroCinta leer_registro(const Recordset& rs)
{
    int i = 0;
    DatosRegistroCinta d;
    d.id = a_texto(rs.campo(i++));
    d.ano_mod = a_entero(rs.campo(i++));
    d.ano_fab = a_entero(rs.campo(i++));
    d.serial_car = a_texto(rs.campo(i++));
    d.serial_mot = a_texto(rs.campo(i++));
    d.placa = a_texto(rs.campo(i++));
    d.nro_cert = a_texto(rs.campo(i++));
    d.fact_comp = a_texto(rs.campo(i++));
    d.fecha_emision = a_fecha(rs.campo(i++));
    d.fecha_comp = a_fecha(rs.campo(i++));
    d.color_pri = a_texto(rs.campo(i++));
    d.tcombustible = a_texto(rs.campo(i++));
    d.rif_conc = a_texto(rs.campo(i++));
    d.asig_conc = a_texto(rs.campo(i++));
    d.nro_cinta = a_entero(rs.campo(i++));
    d.marca = a_texto(rs.campo(i++));
    d.cod_marca = a_texto(rs.campo(i++));
    d.modelo_txt = a_texto(rs.campo(i++));
    d.clase_txt = a_texto(rs.campo(i++));
    d.tipo_txt = a_texto(rs.campo(i++));
    d.uso_txt = a_texto(rs.campo(i++));
    d.combustible_txt = a_texto(rs.campo(i++));
    d.peso = a_doble(rs.campo(i++));
    d.carga = a_doble(rs.campo(i++));
    d.diametro = a_doble(rs.campo(i++));
    d.ejes = a_entero(rs.campo(i++));
    d.puestos = a_entero(rs.campo(i++));
    d.rif = a_texto(rs.campo(i++));
    d.puerto_entrada = a_texto(rs.campo(i++));
    d.puerto_entrada_txt = a_texto(rs.campo(i++));
    d.dua = a_texto(rs.campo(i++));
    d.factura1 = a_texto(rs.campo(i++));
    d.refeciv = a_texto(rs.campo(i++));
    d.f_dua = a_fecha(rs.campo(i++));
    d.fecha_emision_contenedor = a_fecha(rs.campo(i++));
    d.f_convenio = a_fecha(rs.campo(i++));
    d.codigo_color = a_texto(rs.campo(i++));
    return d;
}

// The ids in groups small enough for one statement's bound values.
constexpr qsizetype kGrupoIds = 500;

QString marcas(qsizetype n)
{
    QString m;
    for (qsizetype i = 0; i < n; ++i)
        m += i ? QStringLiteral(", ?") : QStringLiteral("?");
    return m;
}

}  // namespace

ResultadoCinta generar_cinta(const QString& ruta, int cinta, const QStringList& registros, const EmpresaCertificado& empresa,
                             const QDateTime& momento)
{
    ResultadoCinta r;
    r.ruta = ruta;
    QStringList lineas;
    lineas << registro_cabecera_cinta(QString::number(cinta), momento, empresa);
    int n = 0;
    // each record as the list shows it, its running number replaced by its place in the file
    for (const QString& registro : registros) {
        QString linea;
        agregar_inicio_registro(linea, ++n);
        lineas << linea + registro.mid(kInicioRegistro);
    }
    lineas << registro_cierre_cinta(n);
    // escribir_archivo_texto ends every line, the last one included, with CR LF.
    if (!escribir_archivo_texto(ruta, lineas, CodigoPagina::Windows1252, &r.error))
        return r;
    r.registros = n;
    r.correcto = true;
    return r;
}

void asignar_cinta(int cinta, const QStringList& ids)
{
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (qsizetype desde = 0; desde < ids.size(); desde += kGrupoIds) {
            const QStringList grupo = ids.mid(desde, kGrupoIds);
            QVariantList valores{cinta};
            for (const QString& id : grupo)
                valores << id;
            c.ejecutar(QStringLiteral("UPDATE certificado SET nro_cinta = ? WHERE id IN (") + marcas(grupo.size()) + QLatin1Char(')'),
                       valores);
        }
    });
}

namespace {

// The view needs every value a certificate's record or sheet reads, except the dealer's RIF and
// name, the colour code and the four the record takes as empty: the brand code, the fuel code,
// REFECIV and the agreement date (positions of consulta_registros).
bool falta_valor_de_la_vista(const Recordset& rs)
{
    static const QSet<int> opcionales{12, 13, 16, 21, 32, 35, 36};
    for (int i = 0; i <= 36; ++i)
        if (!opcionales.contains(i) && rs.campo(i).isNull()) return true;
    return false;
}

}  // namespace

void seleccion_cinta(const QDate& desde, const QDate& hasta, bool con_cinta,
                     const std::function<void(const DatosRegistroCinta&)>& fila)
{
    const QString cinta = con_cinta ? QString() : QStringLiteral(" AND c.nro_cinta = 0");
    Recordset rs;
    rs.abrir(consulta_registros(QStringLiteral("INNER")) +
                 QStringLiteral("WHERE c.plantilla > 0 AND c.fecha_planilla BETWEEN ? AND ?") + cinta +
                 QStringLiteral(" AND (c.tipo_doc = 'CC' OR EXISTS (SELECT 1 FROM encventa v WHERE v.tipo_doc = c.tipo_doc "
                                "AND v.numero = c.nro_doc)) ORDER BY c.id"),
             {desde, hasta});
    for (; !rs.eof(); rs.siguiente()) {
        if (falta_valor_de_la_vista(rs)) throw ErrorBD(texto_uso_no_valido_null());
        fila(leer_registro(rs));
    }
}

QList<DatosRegistroCinta> seleccion_cinta(const QDate& desde, const QDate& hasta, bool con_cinta)
{
    QList<DatosRegistroCinta> lista;
    seleccion_cinta(desde, hasta, con_cinta, [&](const DatosRegistroCinta& d) { lista.append(d); });
    return lista;
}

int certificados_en_cinta(int cinta)
{
    return consultar_entero(QStringLiteral("SELECT COUNT(*) FROM certificado WHERE nro_cinta = ?"), {cinta});
}

QList<SerialEnCinta> buscar_seriales(const QString& texto)
{
    QList<SerialEnCinta> lista;
    if (texto.isEmpty())
        return lista;
    QVariantList v;
    const QString donde = condicion_like({QStringLiteral("serial_car"), QStringLiteral("serial_mot")}, patron_contiene(texto), v);
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id, serial_car, modelo, nro_cinta, fecha_planilla FROM certificado WHERE ") + donde +
                 QStringLiteral(" AND nro_cinta > 0"),
             v);
    for (; !rs.eof(); rs.siguiente())
        lista.append({rs.texto(QStringLiteral("id")), rs.texto(QStringLiteral("serial_car")), rs.texto(QStringLiteral("modelo")),
                      rs.entero(QStringLiteral("nro_cinta")), rs.fecha(QStringLiteral("fecha_planilla"))});
    return lista;
}

int liberar_seriales(const QStringList& ids)
{
    Conexion& c = conexion();
    return unidad_de_trabajo(c, [&]() -> int {
        int total = 0;
        for (const QString& id : ids)
            total += c.ejecutar(QStringLiteral("UPDATE certificado SET nro_cinta = 0 WHERE id = ?"), {id});
        return total;
    });
}

}  // namespace morvel
