#include "lines/certificados/archivo_cinta.h"

#include "core/archivos_texto.h"
#include "core/db/conexion.h"
#include "core/db/procedimientos_certificados.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/sesion.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cmath>

namespace morvel {

namespace {

QString fecha_txt(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

// A number taken to the nearest whole and zero-filled to `ancho` digits (a longer one is whole).
QString ceros(double n, int ancho)
{
    if (!std::isfinite(n))
        n = 0;
    return QStringLiteral("%1").arg(static_cast<qlonglong>(std::llround(n)), ancho, 10, QLatin1Char('0'));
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

QString registro_certificado_cinta(const DatosRegistroCinta& d, int correlativo)
{
    QString factura = d.fact_comp;
    if (factura.isEmpty())
        factura = QStringLiteral("SINFACTURA*****");
    else
        factura = ceros_si_numero(factura, 15);
    const QString fecha_compra = d.fecha_comp.isValid() ? fecha_txt(d.fecha_comp) : QStringLiteral("YYYYMMDD");
    const QString color = d.codigo_color.trimmed().isEmpty() ? QStringLiteral("SIN COLOR") : d.codigo_color;
    QString r;
    r += rellenar(QStringLiteral("MA") + ceros(correlativo, 7) + QStringLiteral("00") + d.cod_marca, 29);
    r += rellenar(d.modelo_txt.left(13), 15);
    r += QString::number(d.ano_mod);
    r += d.serial_car + QLatin1Char(' ');
    r += d.serial_mot + QStringLiteral("   ");
    r += d.placa;
    r += color + QStringLiteral("  ");
    r += ceros(d.peso, 5);
    r += QString::number(d.ejes);
    r += ceros(d.carga, 5);
    r += QStringLiteral("20");
    r += ceros(d.diametro, 2);
    r += d.clase_txt + QLatin1Char(' ');
    r += d.tipo_txt + QLatin1Char(' ');
    r += d.uso_txt.trimmed() + QLatin1Char(' ');
    r += rellenar(fecha_txt(d.fecha_emision) + QString(d.rif).remove(QLatin1Char('-')).trimmed() + d.puerto_entrada_txt + d.dua, 35);
    r += fecha_txt(d.f_dua) + d.factura1 + QStringLiteral("     ");
    r += rellenar(fecha_txt(d.fecha_emision_contenedor) + d.nro_cert, 17);
    r += QString::number(d.ano_fab);
    r += d.serial_car;
    r += d.serial_car;
    r += factura;
    r += fecha_compra + QString(15, QLatin1Char(' '));
    r += QStringLiteral("00000000S16002");
    r += d.refeciv;
    r += fecha_txt(d.f_convenio);
    r += QStringLiteral("01");
    r += d.serial_car;
    r += ceros_si_numero(d.combustible_txt, 3);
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
    return carpeta + separador + QStringLiteral("TXTMotos") + QLocale::system().toString(momento.date(), QStringLiteral("ddMMMyy")) +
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

QList<DatosRegistroCinta> datos_registros_cinta(const QStringList& ids)
{
    QList<DatosRegistroCinta> lista;
    for (const QString& id : ids) {
        Recordset rs;
        rs.abrir(QStringLiteral(
                     "SELECT c.id, c.ano_mod, c.ano_fab, c.serial_car, c.serial_mot, c.placa, c.nro_cert, c.fact_comp, "
                     "c.fecha_emision, c.fecha_comp, c.color_pri, c.tcombustible, c.rif_conc, c.asig_conc, c.nro_cinta, "
                     "m.marca, m.cod_marca, m.modelo_txt, m.clase_txt, m.tipo_txt, m.uso_txt, "
                     "m.combustible_txt, m.peso, m.carga, m.diametro, m.ejes, m.puestos, t.rif, t.puerto_entrada, "
                     "t.puerto_entrada_txt, t.dua, "
                     "t.factura1, t.refeciv, t.f_dua, t.fecha_emision AS fecha_contenedor, t.f_convenio, "
                     "(SELECT k.codigo FROM cert_color k WHERE k.idmoto = c.idmoto AND k.nombre = c.color_pri) AS codigo_color "
                     "FROM certificado c LEFT JOIN cert_motos m ON m.id = c.idmoto "
                     "LEFT JOIN cert_contenedor t ON t.id = c.plantilla WHERE c.id = ?"),
                 {id});
        if (rs.eof())
            throw ErrorBD(QStringLiteral("No existe el certificado ") + id);
        DatosRegistroCinta d;
        d.id = id;
        d.ano_mod = rs.entero(QStringLiteral("ano_mod"));
        d.ano_fab = rs.entero(QStringLiteral("ano_fab"));
        d.serial_car = rs.texto(QStringLiteral("serial_car"));
        d.serial_mot = rs.texto(QStringLiteral("serial_mot"));
        d.placa = rs.texto(QStringLiteral("placa"));
        d.nro_cert = rs.texto(QStringLiteral("nro_cert"));
        d.fact_comp = rs.texto(QStringLiteral("fact_comp"));
        d.fecha_emision = rs.fecha(QStringLiteral("fecha_emision"));
        d.fecha_comp = rs.fecha(QStringLiteral("fecha_comp"));
        d.codigo_color = rs.texto(QStringLiteral("codigo_color"));
        d.color_pri = rs.texto(QStringLiteral("color_pri"));
        d.tcombustible = rs.texto(QStringLiteral("tcombustible"));
        d.rif_conc = rs.texto(QStringLiteral("rif_conc"));
        d.asig_conc = rs.texto(QStringLiteral("asig_conc"));
        d.nro_cinta = rs.entero(QStringLiteral("nro_cinta"));
        d.marca = rs.texto(QStringLiteral("marca"));
        d.puestos = rs.entero(QStringLiteral("puestos"));
        d.puerto_entrada = rs.texto(QStringLiteral("puerto_entrada"));
        d.cod_marca = rs.texto(QStringLiteral("cod_marca"));
        d.modelo_txt = rs.texto(QStringLiteral("modelo_txt"));
        d.clase_txt = rs.texto(QStringLiteral("clase_txt"));
        d.tipo_txt = rs.texto(QStringLiteral("tipo_txt"));
        d.uso_txt = rs.texto(QStringLiteral("uso_txt"));
        d.combustible_txt = rs.texto(QStringLiteral("combustible_txt"));
        d.peso = rs.doble(QStringLiteral("peso"));
        d.carga = rs.doble(QStringLiteral("carga"));
        d.diametro = rs.doble(QStringLiteral("diametro"));
        d.ejes = rs.entero(QStringLiteral("ejes"));
        d.rif = rs.texto(QStringLiteral("rif"));
        d.puerto_entrada_txt = rs.texto(QStringLiteral("puerto_entrada_txt"));
        d.dua = rs.texto(QStringLiteral("dua"));
        d.factura1 = rs.texto(QStringLiteral("factura1"));
        d.refeciv = rs.texto(QStringLiteral("refeciv"));
        d.f_dua = rs.fecha(QStringLiteral("f_dua"));
        d.fecha_emision_contenedor = rs.fecha(QStringLiteral("fecha_contenedor"));
        d.f_convenio = rs.fecha(QStringLiteral("f_convenio"));
        lista.append(d);
    }
    return lista;
}

ResultadoCinta generar_cinta(const QString& ruta, int cinta, const QStringList& ids, const QDateTime& momento, bool asignar)
{
    ResultadoCinta r;
    r.ruta = ruta;
    try {
        const QList<DatosRegistroCinta> datos = datos_registros_cinta(ids);
        QStringList lineas;
        lineas << registro_cabecera_cinta(QString::number(cinta), momento, empresa_certificado());
        int n = 0;
        for (const auto& d : datos)
            lineas << registro_certificado_cinta(d, ++n);
        lineas << registro_cierre_cinta(n);
        // escribir_archivo_texto ends every line, the last one included, with CR LF.
        if (!escribir_archivo_texto(ruta, lineas, CodigoPagina::Windows1252, &r.error))
            return r;
        if (asignar) {
            Conexion& c = conexion();
            try {
                unidad_de_trabajo(c, [&] {
                    for (const QString& id : ids)
                        c.ejecutar(QStringLiteral("UPDATE certificado SET nro_cinta = ? WHERE id = ?"), {cinta, id});
                });
            } catch (const ErrorBD&) {
                // No tape was given: the file of that tape is not handed over either.
                QFile::remove(ruta);
                throw;
            }
        }
        r.registros = n;
        r.correcto = true;
    } catch (const ErrorBD& e) {
        r.error = e.mensaje();
    }
    return r;
}

QStringList seleccion_cinta(const QDate& desde, const QDate& hasta, bool con_cinta)
{
    const QString cinta = con_cinta ? QString() : QStringLiteral(" AND c.nro_cinta = 0");
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT c.id FROM certificado c INNER JOIN cert_contenedor t ON t.id = c.plantilla "
                            "INNER JOIN cert_motos m ON m.id = c.idmoto "
                            "WHERE c.plantilla > 0 AND c.fecha_planilla BETWEEN ? AND ?") +
                 cinta +
                 QStringLiteral(" AND (c.tipo_doc = 'CC' OR EXISTS (SELECT 1 FROM encventa v WHERE v.tipo_doc = c.tipo_doc "
                                "AND v.numero = c.nro_doc)) ORDER BY c.id"),
             {desde, hasta});
    QStringList ids;
    for (; !rs.eof(); rs.siguiente())
        ids << rs.texto(QStringLiteral("id"));
    return ids;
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
    const QString patron = QLatin1Char('%') + texto + QLatin1Char('%');
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT id, serial_car, modelo, nro_cinta, fecha_planilla FROM certificado "
                            "WHERE (serial_car LIKE ? OR serial_mot LIKE ?) AND nro_cinta > 0"),
             {patron, patron});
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
