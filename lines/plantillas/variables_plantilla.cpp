#include "lines/plantillas/variables_plantilla.h"

#include "core/db/recordset.h"
#include "core/entorno.h"
#include "core/fechas.h"
#include "core/rutinas/combinar_documento.h"

namespace morvel {

namespace {

void valores_cliente(const QString& tipo, const QString& codigo)
{
    std::vector<VariablePlantilla>& v = plantilla_variables();
    if (v.size() < 7)
        return;
    Recordset rs;
    rs.abrir(QStringLiteral("SELECT tipo, codigo, razonsocial, nombre, fec_ncto FROM clientes WHERE tipo = ? AND codigo = ?"), {tipo, codigo});
    if (rs.eof())
        return;
    v[0].valor = rs.texto(QStringLiteral("tipo")) + QLatin1Char(' ') + rs.texto(QStringLiteral("codigo"));
    v[1].valor = rs.texto(QStringLiteral("razonsocial"));
    v[2].valor = rs.texto(QStringLiteral("nombre"));
    const QDate f = rs.nulo(QStringLiteral("fec_ncto")) ? hoy() : rs.fecha(QStringLiteral("fec_ncto"));
    const QDate fecha = f.isValid() ? f : hoy();
    v[6].valor = nombre_mes(fecha.month()) + QLatin1Char(' ') + QString::number(fecha.year());
}

}  // namespace

void cargar_variables_plantilla_cliente()
{
    plantilla_variables() = {
        {QStringLiteral("MORVEL_RIF"), QString(), QStringLiteral("Rif del Cliente ")},
        {QStringLiteral("MORVEL_NOMBRE"), QString(), QStringLiteral("Razón Social del Cliente")},
        {QStringLiteral("MORVEL_CONTACTO"), QString(), QStringLiteral("Contacto Asociado al Cliente")},
        {QStringLiteral("MORVEL_VAR01_TRA"), QString(), QStringLiteral("Variable Personalizada 01")},
        {QStringLiteral("MORVEL_VAR02_TRA"), QString(), QStringLiteral("Variable Personalizada 02")},
        {QStringLiteral("MORVEL_FECHA_PER"), QString(), QStringLiteral("Fecha Personalizada")},
        {QStringLiteral("MORVEL_FECHA_ING"), QString(), QStringLiteral("Fecha de Registro del Cliente")},
    };
}

void calcular_valores_plantilla(int tipo_plantilla, const QString& tipo_cliente, const QString& codigo_cliente)
{
    if (tipo_plantilla == kPlantillaCliente)
        valores_cliente(tipo_cliente, codigo_cliente);
}

}  // namespace morvel
