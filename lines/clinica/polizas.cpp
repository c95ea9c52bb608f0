#include "lines/clinica/polizas.h"

#include "core/db/recordset.h"
#include "core/db/unidad_trabajo.h"
#include "core/hoja/hoja.h"
#include "core/negocio/consultas.h"
#include "core/rutinas/listas.h"
#include "core/rutinas/reportes.h"
#include "core/sesion.h"

namespace morvel {

namespace {

const QString kConsultaDia = QStringLiteral(
    "SELECT p.tipo, p.codcli, p.codart, p.desart, p.poliza, p.fecha, p.monto, c.razonsocial "
    "FROM poliza p INNER JOIN clientes c ON c.tipo = p.tipo AND c.codigo = p.codcli ");

}  // namespace

std::vector<FilaPoliza> cargar_polizas_dia(const QDate& dia)
{
    std::vector<FilaPoliza> filas;
    Recordset rs;
    rs.abrir(kConsultaDia + QStringLiteral("WHERE p.fecha = ?"), {dia});
    for (; !rs.eof(); rs.siguiente()) {
        FilaPoliza f;
        f.tipo = rs.texto(QStringLiteral("tipo"));
        f.cliente = rs.texto(QStringLiteral("codcli"));
        f.nombre = rs.texto(QStringLiteral("razonsocial"));
        f.estudio = rs.texto(QStringLiteral("codart"));
        f.descripcion = rs.texto(QStringLiteral("desart"));
        f.monto = rs.doble(QStringLiteral("monto"));
        f.clave_cliente = f.tipo + QLatin1Char(' ') + f.cliente;
        f.clave_estudio = f.estudio;
        f.cargada = 1;
        const int id = rs.entero(QStringLiteral("poliza"));
        filas.push_back(std::move(f));
        filas.back().poliza = id > 0 ? buscar_descripcion_por_id(id, QStringLiteral("profesion")) : QString();
        filas.back().poliza_id = filas.back().poliza.isEmpty() ? 0 : id;
    }
    return filas;
}

void guardar_polizas_dia(std::vector<FilaPoliza>& filas, const QDate& dia)
{
    // The policy ids first: the look-ups read outside the transaction.
    std::vector<int> polizas;
    polizas.reserve(filas.size());
    // (a row chosen from the list carries its policy's id: two policies may share a description)
    for (const FilaPoliza& f : filas)
        polizas.push_back(f.poliza_id >= 0                ? f.poliza_id
                          : f.poliza.trimmed().isEmpty() ? 0
                                                         : buscar_id_por_descripcion(f.poliza.trimmed(), QStringLiteral("profesion")));
    Conexion& c = conexion();
    unidad_de_trabajo(c, [&] {
        for (size_t i = 0; i < filas.size(); ++i) {
            const FilaPoliza& f = filas[i];
            if (f.vacia())
                continue;
            QString clave_cliente = f.clave_cliente;
            QString clave_estudio = f.clave_estudio;
            if (f.cargada == 0) {
                clave_cliente = f.tipo + QLatin1Char(' ') + f.cliente;
                clave_estudio = f.estudio;
            }
            const QString tipo_clave = clave_cliente.left(1);
            const QString cliente_clave = clave_cliente.mid(1).trimmed();
            const int cambiadas = c.ejecutar(
                QStringLiteral("UPDATE poliza SET tipo = ?, codcli = ?, codart = ?, desart = ?, poliza = ?, monto = ? "
                               "WHERE tipo = ? AND codcli = ? AND codart = ? AND fecha = ?"),
                {texto_columna(f.tipo), texto_columna(f.cliente), texto_columna(f.estudio), texto_columna(f.descripcion), polizas[i], f.monto,
                 tipo_clave, cliente_clave, texto_columna(clave_estudio), dia});
            if (cambiadas == 0)
                c.ejecutar(QStringLiteral("INSERT INTO poliza (tipo, codcli, codart, desart, poliza, fecha, monto) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {texto_columna(f.tipo), texto_columna(f.cliente), texto_columna(f.estudio), texto_columna(f.descripcion), polizas[i],
                            dia, f.monto});
        }
    });
}

int borrar_poliza(const FilaPoliza& fila, const QDate& dia)
{
    if (fila.cargada <= 0)
        return 0;
    return conexion().ejecutar(QStringLiteral("DELETE FROM poliza WHERE tipo = ? AND codcli = ? AND codart = ? AND fecha = ?"),
                               {fila.clave_cliente.left(1), fila.clave_cliente.mid(1).trimmed(), fila.clave_estudio, dia});
}

void preparar_hoja_polizas(Hoja& hoja)
{
    hoja.set_columnas(6);
    hoja.set_filas(6);
    hoja.set_filas_fijas(6);
    const QStringList titulos{QStringLiteral("Fecha"),  QStringLiteral("Cliente"), QStringLiteral("Nombre"),
                              QStringLiteral("Póliza"), QStringLiteral("Estudio"), QStringLiteral("Total")};
    const double anchos[] = {7.87, 10, 26.5, 13.75, 19.25, 9};
    for (int col = 1; col <= 6; ++col) {
        hoja.set_ancho_columna(col, anchos[col - 1]);
        hoja.escribir_texto(col, 6, titulos[col - 1]);
        hoja.modificar_estilo(col, 6, [](EstiloCelda& e) { e.color_fondo = QColor(192, 192, 192); });
    }
}

double llenar_reporte_polizas(Hoja& hoja, const QDate& desde, const QDate& hasta)
{
    preparar_hoja_polizas(hoja);
    preparar_encabezado_reporte(hoja,
                                QStringLiteral("Reporte de Pólizas período ") + desde.toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" Al ") + hasta.toString(QStringLiteral("dd/MM/yyyy")),
                                1, false, 0, 0, 0, 0, false, 2);
    Recordset rs;
    rs.abrir(kConsultaDia + QStringLiteral("WHERE p.fecha >= ? AND p.fecha <= ? ORDER BY p.fecha"), {desde, hasta});
    double total = 0;
    for (; !rs.eof(); rs.siguiente()) {
        agregar_fila_hoja(hoja);
        const int f = hoja.filas();
        hoja.escribir_texto(1, f, rs.fecha(QStringLiteral("fecha")).toString(QStringLiteral("dd/MM/yyyy")));
        hoja.escribir_texto(2, f, rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codcli")));
        hoja.escribir_texto(3, f, rs.texto(QStringLiteral("razonsocial")));
        const int id = rs.entero(QStringLiteral("poliza"));
        hoja.escribir_texto(4, f, id > 0 ? buscar_descripcion_por_id(id, QStringLiteral("profesion")) : QString());
        hoja.escribir_texto(5, f, rs.texto(QStringLiteral("desart")));
        hoja.escribir_numero(6, f, rs.doble(QStringLiteral("monto")));
        total += rs.doble(QStringLiteral("monto"));
    }
    rs.cerrar();
    const int ultima = hoja.filas();
    agregar_fila_hoja(hoja);
    const int t = hoja.filas();
    hoja.escribir_texto(5, t, QStringLiteral("Total General:"));
    hoja.escribir_formula(6, t, QStringLiteral("SUM(F6:F") + QString::number(ultima) + QLatin1Char(')'));
    bloquear_hoja_reporte(hoja);
    return total;
}

}  // namespace morvel
