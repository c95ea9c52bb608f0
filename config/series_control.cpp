#include "config/series_control.h"

#include "core/db/conexion.h"
#include "core/sesion.h"
#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/numeros.h"
#include "core/rutinas/correlativos.h"
#include "core/rutinas/sql_comun.h"
#include "core/valores.h"

#include <cmath>
#include <limits>

namespace morvel {

namespace {

constexpr int kFilasPorSentencia = 500;

std::optional<double> numero(const QString& texto) {
    if (texto.trimmed().isEmpty() || !es_numerico(texto)) return std::nullopt;
    return redondear(a_numero(texto), 0);
}

}  // namespace

std::vector<NumeroControl> leer_numeros_control(const QString& serie, bool usados) {
    std::vector<NumeroControl> lista;
    Recordset rs;
    rs.abrir(usados ? QStringLiteral("SELECT td_nro, td_serie, td_numero FROM tipo_doc_nro WHERE td_serie = ? ORDER BY td_nro")
                    : QStringLiteral("SELECT td_nro, td_serie, td_numero FROM tipo_doc_nro WHERE td_serie = ? AND td_numero IS NULL "
                                     "ORDER BY td_nro"),
             {serie});
    for (; !rs.eof(); rs.siguiente()) {
        NumeroControl n;
        n.nro = rs.entero(QStringLiteral("td_nro"));
        n.serie = rs.texto(QStringLiteral("td_serie"));
        if (!rs.nulo(QStringLiteral("td_numero"))) n.documento = rs.entero(QStringLiteral("td_numero"));
        lista.push_back(n);
    }
    return lista;
}

ResultadoAsignacion validar_rango_control(const QString& desde, const QString& hasta) {
    const std::optional<double> d = numero(desde);
    if (!d) return ResultadoAsignacion::DesdeNoNumerico;
    const std::optional<double> h = numero(hasta);
    if (!h) return ResultadoAsignacion::HastaNoNumerico;
    // the numbers the column holds, 0 and negative ones included
    const double minimo = std::numeric_limits<qint32>::min();
    const double maximo = std::numeric_limits<qint32>::max();
    if (*d < minimo || *h < minimo || *d > maximo || *h > maximo) return ResultadoAsignacion::FueraDeRango;
    if (*h < *d) return ResultadoAsignacion::Invertido;
    return ResultadoAsignacion::Asignado;
}

int numero_control_de_texto(const QString& texto) { return int(numero(texto).value_or(0)); }

ResultadoAsignacion asignar_numeros_control(const QString& serie, int desde, int hasta) {
    Conexion& c = conexion();
    try {
        const bool asignados = unidad_de_trabajo(c, [&] {
            Recordset rs;
            rs.abrir(QStringLiteral("SELECT COUNT(*) FROM tipo_doc_nro WHERE td_nro BETWEEN ? AND ?"), {desde, hasta});
            const bool ocupados = !rs.eof() && a_entero(rs.campo(0)) > 0;
            rs.cerrar();
            if (ocupados) return false;
            for (qint64 inicio = desde; inicio <= hasta; inicio += kFilasPorSentencia) {
                const qint64 fin = std::min<qint64>(hasta, inicio + kFilasPorSentencia - 1);
                QStringList filas;
                QVariantList valores;
                for (qint64 n = inicio; n <= fin; ++n) {
                    filas << QStringLiteral("(?, ?)");
                    valores << int(n) << serie;
                }
                c.ejecutar(QStringLiteral("INSERT INTO tipo_doc_nro (td_nro, td_serie) VALUES ") + filas.join(QStringLiteral(", ")),
                           valores);
            }
            return true;
        });
        if (!asignados) return ResultadoAsignacion::YaAsignados;
    } catch (const ErrorBD& e) {
        // Any failure rolls the whole range back and is told as numbers already assigned (a number
        // taken meanwhile by another workstation above all); a server that went away or did not
        // answer is told as such.
        if (e.conexion_perdida()) throw;
        return ResultadoAsignacion::YaAsignados;
    }
    return ResultadoAsignacion::Asignado;
}

QString mensaje_asignacion(ResultadoAsignacion r) {
    switch (r) {
        case ResultadoAsignacion::Asignado: return {};
        case ResultadoAsignacion::DesdeNoNumerico:
        case ResultadoAsignacion::HastaNoNumerico: return QStringLiteral("Debe especificar un valor numérico");
        case ResultadoAsignacion::FueraDeRango: return QStringLiteral("El número de control debe estar entre -2147483648 y 2147483647");
        case ResultadoAsignacion::Invertido: return QStringLiteral("El número inicial no puede ser mayor que el final");
        case ResultadoAsignacion::YaAsignados: return QStringLiteral("Los números de controles ya se encuentran asignados ");
    }
    return {};
}

}  // namespace morvel
