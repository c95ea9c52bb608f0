#include "app/menus.h"

#include <cstring>

namespace morvel {

namespace {

using A = Apertura;
using X = Accion;

constexpr std::uint8_t D = CambiaDatos;
constexpr std::uint8_t L = Dinamica;
constexpr std::uint8_t O = Oculta;

// objeto, padre, titulo, codigo, formulario, apertura, accion, marcas, atajo
constexpr EntradaMenu kEntradas[] = {
    // ---- Contabilidad ------------------------------------------------------
    {"mn_03", "", "Contabilidad", "01", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_pdc", "mn_03", "Plan de Cuentas", "01.001", "FrmCtaCont", A::ModalContado, X::Ninguna, D, ""},
    {"mn_ac", "mn_03", "Asientos Contables", "01.002", "FrmDetAsi", A::HijoContado, X::Ninguna, D, ""},
    {"mn_cdc", "mn_03", "Centro de Costos", "01.003", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_tdcc", "mn_cdc", "Tipo de Centro de Costos", "01.003.001", "FrmGcc", A::HijoContado, X::Ninguna, D, ""},
    {"mn_aca", "mn_03", "Contabilizar Automáticamente", "01.004", "FrmAsiAut", A::HijoContado, X::Ninguna, D, ""},
    {"mn_cadm", "mn_03", "Activar Mes Administrativo/Contable", "01.005", "FrmCierreAdm", A::ModalContado, X::Ninguna, D, ""},
    {"mn_gidf", "mn_03", "Costos indirectos de fabricación", "01.006", "FrmGiF", A::ModalContado, X::Ninguna, D, ""},
    {"mn_acp", "mn_03", "Ajustar Costo de Producción", "01.007", "FrmAjusCostoProd", A::HijoContado, X::Ninguna, D, ""},
    {"mn_sic", "mn_03", "Solicitudes Internas", "01.008", "FrmDetSol", A::Hijo, X::ComprasModoSolicitud, D, ""},
    {"mn_smc", "mn_03", "Solicitud de Mantenimiento", "01.009", "FrmDetMtto", A::HijoContado, X::Ninguna, D, ""},
    {"mn_rc", "mn_03", "Reportes Contables", "01.010", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_rad", "mn_rc", "Libro Diario", "01.010.001", "FrmAsiDiarios", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lm", "mn_rc", "Libro Mayor", "01.010.002", "FrmLibroMayor", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_bc", "mn_rc", "Balance de Comprobación", "01.010.003", "FrmBalanceComp", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_bg", "mn_rc", "Estados Financieros", "01.010.004", "FrmRepEF", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_fde", "mn_rc", "Movimientos de Efectivo", "01.010.005", "FrmFde", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_mg", "mn_rc", "Mayor General", "01.010.006", "FrmMayorGeneral", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rpc", "mn_rc", "Plan de Cuentas", "01.010.007", "FrmRPC", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rct", "mn_rc", "Centro de Costos", "01.010.008", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_rdcc", "mn_rct", "Centro de Costos", "01.010.008.001", "FrmRepCC", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rpto", "mn_rct", "Presupuesto", "01.010.008.002", "FrmRpsto", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_gxp", "mn_rct", "Gastos por Partidas", "01.010.008.003", "FrmRpstoxGto", A::HijoContado, X::Ninguna, 0, ""},

    // ---- Movimientos Bancarios ---------------------------------------------
    {"mn_04", "", "Movimientos Bancarios", "02", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_26", "mn_04", "Cuentas Bancarias", "02.001", "FrmCtasBancDet", A::HijoContado, X::Ninguna, D, ""},
    {"mn_trans", "mn_04", "Transferencias", "02.002", "FrmTransferencia", A::Modal, X::NuevaTransferencia, D, ""},
    {"mn_cidca", "mn_04", "Cierre de Cajas", "02.003", "frmCierreCaja", A::HijoContado, X::Ninguna, D, ""},
    {"mn_benef", "mn_04", "Beneficiario", "02.004", "FrmBenef", A::ModalContado, X::Ninguna, D, ""},
    {"mn_ppn", "mn_04", "Procesar Pagos (Nómina)", "02.005", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_pnl", "mn_ppn", "En Lotes", "02.005.001", "FrmPagoNomina", A::ModalContado, X::PagosNomina, D, ""},
    {"mn_pni", "mn_ppn", "Individual", "02.005.002", "FrmPagoEmp", A::ModalContado, X::PagosNomina, D, ""},
    {"mn_reno", "mn_ppn", "Retenciones", "02.005.003", "FrmRetNomina", A::ModalContado, X::Ninguna, D, ""},
    {"mn_apr", "mn_04", "Anticipos Aprobados", "02.006", "FrmAntApr", A::HijoContado, X::Ninguna, D, ""},
    {"mv_bcp", "mn_04", "Compromisos de Pago", "02.007", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_gcp", "mv_bcp", "Generar", "02.007.001", "FrmDetCom", A::HijoContado, X::Ninguna, D, ""},
    {"mn_bcp", "mv_bcp", "Pagar", "02.007.002", "FrmReaPag", A::ModalContado, X::Ninguna, D, ""},
    {"mn_ecpr", "mv_bcp", "Estado de Cuenta", "02.007.003", "FrmRComPagos", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_si", "mn_04", "Solicitudes Internas", "02.008", "FrmDetSol", A::Hijo, X::ComprasModoSolicitud, D, ""},
    {"mn_smb", "mn_04", "Solicitud de Mantenimiento", "02.009", "FrmDetMtto", A::HijoContado, X::Ninguna, D, ""},
    {"mn_rmb", "mn_04", "Reportes", "02.010", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_movban", "mn_rmb", "Movimientos Bancarios", "02.010.001", "FrmRepMovBancos", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rcm", "mn_rmb", "Relación de Comprobantes", "02.010.002", "FrmRelComp", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_raap", "mn_rmb", "Anticipo a Proveedores", "02.010.003", "FrmRepAntP", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_pap", "mn_rmb", "Pagos a Proveedores", "02.010.003", "FrmRepPProv", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_radc", "mn_rmb", "Anticipo de Clientes", "02.010.004", "FrmRepAntC", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rdep", "mn_rmb", "Compromisos de Pagos", "", "FrmRepCP", A::HijoContado, X::Ninguna, 0, ""},

    // ---- Compras -----------------------------------------------------------
    {"mn_05", "", "Compras", "03", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn09", "mn_05", "Artículos", "03.001", "FrmDetArt", A::HijoContado, X::TextoInicialArticulos, D, ""},
    {"mn06", "mn_05", "Proveedores", "03.002", "FrmDetProv", A::HijoContado, X::Ninguna, D, ""},
    {"mn_odc", "mn_05", "Ordenes de Compras", "03.015", "FrmOrdenesCompras", A::HijoContado, X::Ninguna, D, ""},
    {"mn_ndr", "mn_05", "Nota de Recepción", "03.016", "FrmNotasRecepcion", A::HijoContado, X::Ninguna, D, ""},
    {"mn12", "mn_05", "Compras Diarias", "03.003", "FrmComprasDiarias", A::HijoContado, X::Ninguna, D, ""},
    {"mn_cdi", "mn_05", "Compras Importación", "03.004", "FrmComprasImport", A::HijoContado, X::Ninguna, D, ""},
    {"mn_rcc", "mn_05", "Relación de Gastos", "03.005", "FrmRelGto", A::HijoContado, X::Ninguna, D, ""},
    {"mn22", "mn_05", "CxP", "03.006", "FrmCXP", A::ModalContado, X::Ninguna, D, ""},
    {"mn_vsm", "mn_05", "Verificar Stock Mínimo", "03.007", "FrmLvence", A::ModalContado, X::Ninguna, 0, ""},
    {"mn_act_fijos", "mn_05", "Activos Fijos", "03.008", "FrmActivosFijos", A::HijoContado, X::Ninguna, D, ""},
    {"mn_trab_ret", "mn_05", "Retenciones(Trabajadores)", "03.009", "FrmRetTrab", A::ModalContado, X::Ninguna, D, ""},
    {"mn_csi", "mn_05", "Solicitudes Internas", "03.010", "FrmDetSol", A::Hijo, X::ComprasModoSolicitud, D, ""},
    {"mn_smco", "mn_05", "Solicitud de Mantenimiento", "03.012", "FrmDetMtto", A::HijoContado, X::Ninguna, D, ""},
    {"mn_ric", "mn_05", "Requisición", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_reip", "mn_ric", "Internas", "03.011", "FrmDetReq", A::HijoContado, X::Ninguna, D, ""},
    {"mn_reap", "mn_ric", "Proveedores", "03.011", "FrmDetSolProv", A::HijoContado, X::Ninguna, D, ""},
    {"mn_l03", "mn_05", "-", "", "", A::Separador, X::Ninguna, 0, ""},
    {"mn_rcpras", "mn_05", "Reportes", "03.013", "", A::Submenu, X::Ninguna, 0, ""},
    {"mnComRep_0", "mn_rcpras", "Reportes", "", "", A::Accion, X::Ninguna, O, ""},
    {"mnComRep_1", "mn_rcpras", "Libro de Compras (Nacional)", "03.013.001", "FrmLibroCompras", A::HijoContado, X::Ninguna, L, ""},
    {"mnComRep_2", "mn_rcpras", "Libro de Compras (Importación)", "03.013.002", "FrmLibroComprasImp", A::HijoContado, X::Ninguna, L, ""},
    {"mnComRep_3", "mn_rcpras", "Relación de Gastos", "03.013.003", "FrmRepRelGto", A::Hijo, X::PermisoRelacionGastos, L | D, ""},
    {"mnComRep_4", "mn_rcpras", "Resumen CXP", "03.013.004", "FrmRepCxP", A::HijoContado, X::Ninguna, L, ""},
    {"mnComRep_5", "mn_rcpras", "Retenciones de IVA", "03.013.018", "FrmResIva", A::Hijo, X::ModuloCompras, L, ""},
    {"mnComRep_6", "mn_rcpras", "Retenciones de ISLR", "03.013.019", "FrmRepIslr", A::Hijo, X::ModuloCompras, L, ""},
    {"mnComRep_7", "mn_rcpras", "Retenciones de ISLR2", "03.013.020", "FrmrIslr2", A::HijoContado, X::ModuloCompras, L, ""},
    {"mn_imc", "mn_rcpras", "Impuestos Municipales", "03.013.005", "FrmRImpMun", A::Hijo, X::ModoConsultaCompras, 0, ""},
    {"mn_ecp", "mn_rcpras", "Estado de Cuenta", "03.013.006", "FrmEdoCtaProv", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_cfvp", "mn_rcpras", "Factura vs Pagos", "03.013.007", "FrmFacXPag", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_odp", "mn_rcpras", "Orden de Pago", "", "FrmOrdenPago", A::HijoContado, X::OrdenPago, 0, ""},
    {"mn_agp", "mn_rcpras", "Agenda de Pagos", "03.013.008", "FrmAgPagos", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_cpaa", "mn_rcpras", "Compras Anuales", "03.013.009", "FrmCpraAnuales", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_inv", "mn_rcpras", "Inventario", "03.013.010", "FrmInventario", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_25", "mn_rcpras", "Artículos", "03.013.011", "FrmRepArt", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_axm", "mn_rcpras", "Artículos por Maquinaria", "03.013.012", "FrmRepMaq", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_cpa", "mn_rcpras", "Compras por Artículos", "", "FrmComxArt", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_cxpr", "mn_rcpras", "Compras por Proveedor", "03.013.013", "FrmEgrPro", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lpro", "mn_rcpras", "Listado de Proveedores", "03.013.014", "FrmLtoProveedores", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rep_Act_fijos", "mn_rcpras", "Activos Fijos", "03.013.015", "FrmRepActivos", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_islr_prov", "mn_rcpras", "ARC", "03.013.016", "FrmIslrProv", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ptk", "mn_05", "Reportes Adicionales", "03.014", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_ptk01", "mn_ptk", "Reportes de compras en el período", "03.014.001", "FrmComxAr", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ptk02", "mn_ptk", "Reportes de artículos en el período", "03.014.002", "FrmArtxCom", A::HijoContado, X::Ninguna, 0, ""},

    // ---- Ventas ------------------------------------------------------------
    {"mn_06", "", "Ventas", "04", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_mar", "mn_06", "Artículos", "04.001", "FrmDetArt", A::HijoContado, X::TextoInicialArticulos, D, ""},
    {"mn_zo", "mn_06", "Zonas", "04.002", "frmZonas", A::Modal, X::ZonaModoNormal, D, ""},
    {"mn05", "mn_06", "Clientes", "04.003", "FrmDetClientes", A::HijoContado, X::Ninguna, D, ""},
    {"mn_pstovta", "mn_06", "Presupuesto de Venta", "04.005", "FrmPresupuesto", A::HijoContado, X::Ninguna, D, ""},
    {"mn_nde", "mn_06", "Notas de Entregas", "04.019", "FrmNotasEntrega", A::HijoContado, X::Ninguna, D, ""},
    {"mn11", "mn_06", "Ventas Diarias", "04.004", "FrmVentasDiarias", A::HijoContado, X::Ninguna, D, ""},
    {"mn_adp", "mn_06", "Apartado de Mercancía", "04.006", "FrmDetApdo", A::HijoContado, X::Ninguna, D, ""},
    {"mn_rdi", "mn_06", "Relación de Ingresos", "04.007", "FrmRelVta", A::HijoContado, X::Ninguna, D, ""},
    {"mf_adcv", "mn_06", "Anticipo de Clientes", "04.008", "FrmTransferencia", A::Modal, X::NuevaTransferencia, D, ""},
    {"mn19", "mn_06", "CxC", "04.009", "FrmCxC", A::ModalContado, X::CxC, D, ""},
    {"mn_coblot", "mn_06", "Cobranza en Lotes", "04.010", "FrmCobLot", A::ModalContado, X::Ninguna, D, ""},
    {"mn_asv", "mn_06", "Asignar Vendedores", "", "FrmAsigVen", A::Modal, X::Ninguna, 0, ""},
    {"mn_rmf", "mn_06", "Cargar Resumen Máquina Fiscal", "04.011", "FrmMFR", A::ModalContado, X::Ninguna, D, ""},
    {"mn_cho", "mn_06", "Chofer", "", "FrmChofer", A::ModalContado, X::Ninguna, 0, ""},
    {"mn_veex", "mn_06", "Vendedores Externos", "", "FrmVenEx", A::ModalContado, X::Ninguna, 0, ""},
    {"mn_apre", "mn_06", "Ajustar Precios", "04.012", "FrmActPrecio", A::HijoContado, X::Ninguna, D, ""},
    {"mn_factor", "mn_06", "Ajustar Factor", "04.013", "FrmFactor", A::HijoContado, X::Ninguna, D, ""},
    {"mn_obr", "mn_06", "Obras", "04.014", "FrmObras", A::Modal, X::ObraNueva, D, ""},
    {"mn_impc", "mn_06", "Certificados", "", "FrmCertificados", A::Modal, X::Ninguna, 0, ""},
    {"ms_siv", "mn_06", "Solicitudes Internas", "04.015", "FrmDetSol", A::Hijo, X::ComprasModoSolicitud, D, ""},
    {"mn_smv", "mn_06", "Solicitud Mantenimiento", "04.016", "FrmDetMtto", A::HijoContado, X::Ninguna, D, ""},
    {"mn_pol", "mn_06", "Pólizas", "", "FrmPoliza", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_med", "mn_06", "Médicos", "", "FrmListaMed", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_plg", "mn_06", "Planificar Cirugías", "", "FrmPlaCir", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rvta", "mn_06", "Reportes", "04.017", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_otros", "mn_rvta", "Libros de Ventas", "04.017.001", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn20", "mn_otros", "Libro de Ventas (Clásico)", "04.017.001.001", "FrmLibroVentas", A::Hijo, X::PeriodoLibroVentas, 0, ""},
    {"mn_lbmf", "mn_otros", "Libro de Ventas (Máquina Fiscal)", "04.017.001.002", "FrmLibroVentasMF", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lvcf", "mn_otros", "Libro de Ventas (Contribuyente Formal)", "04.017.001.003", "FrmLibroVentasCF", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_tro", "mn_otros", "Libro de Ventas (Quelvora Terceros)", "04.017.001.004", "FrmLibroTros", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_resvtas", "mn_rvta", "Resumen de Ventas", "04.017.002", "FrmResVtas", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_resvtv", "mn_rvta", "Resumen de Ventas (Clínicas)", "04.017.003", "FrmResVD", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rri", "mn_rvta", "Resumen Retención IVA", "04.017.004", "FrmResIva", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rislr", "mn_rvta", "Resumen ISLR", "04.017.005", "FrmRepIslr", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_islr2", "mn_rvta", "Resumen ISLR 2", "04.017.006", "FrmrIslr2", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_imm", "mn_rvta", "Impuestos Municipales", "04.017.007", "FrmRImpMun", A::Hijo, X::ModoConsultaVentas, 0, ""},
    {"mn_igtf", "mn_rvta", "Resumen IGTF", "", "FrmRepIGTF", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rcxc", "mn_rvta", "Resumen CXC", "04.017.008", "FrmRepCxc", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_nec", "mn_rvta", "Reportes Documentos a Consignación", "04.017.008", "FrmRepPNE", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ppd", "mn_rvta", "Pendientes por Despachar", "", "FrmRepPPD", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_vrc", "mn_rvta", "Reporte Vendedores a Consignación", "04.017.008", "FrmReporteVC", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_fvc", "mn_rvta", "Factura vs Cobros", "04.017.009", "FrmFacXCob", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ecc", "mn_rvta", "Estado de Cuenta", "04.017.010", "FrmEdoCtaCte", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rescon", "mn_rvta", "Resumen Consolidado", "04.017.011", "FrmResConsolidado", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rlf2", "mn_rvta", "Lista de Precios", "04.017.012", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_rlp", "mn_rlf2", "Clásica", "04.017.012.001", "FrmRepListaPrecio", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lpr", "mn_rlf2", "Resumida", "04.017.012.002", "FrmListaDP", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_anacxc", "mn_rvta", "Análisis CxC", "04.017.013", "FrmAnaCxc", A::HijoContado, X::Ninguna, 0, ""},
    {"mnVtaGen", "mn_rvta", "Ventas", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"mnvvc", "mnVtaGen", "Vs Compras", "", "FrmRepVC", A::HijoContado, X::Ninguna, 0, ""},
    {"mnVtaArray_20", "mnVtaGen", "ventasPor", "", "", A::Accion, X::Ninguna, O, ""},
    {"mnVtaArray_21", "mnVtaGen", "Por Artículos", "", "FrmVtaxArt", A::HijoContado, X::Ninguna, L, ""},
    {"mnVtaArray_22", "mnVtaGen", "Anuales", "", "FrmVtaAnuales", A::HijoContado, X::Ninguna, L, ""},
    {"mnVtaArray_23", "mnVtaGen", "Por Clientes", "", "FrmRIngCte", A::HijoContado, X::Ninguna, L, ""},
    {"mnVtaArray_24", "mnVtaGen", "Por Clientes Período", "", "FrmRepVPM", A::HijoContado, X::Ninguna, L, ""},
    {"mnVtaArray_25", "mnVtaGen", "Por Zonas", "", "FrmVtaxZona", A::HijoContado, X::Ninguna, L, ""},
    {"mnVtaArray_26", "mnVtaGen", "-", "", "", A::Separador, X::Ninguna, L, ""},
    {"mnVtaArray_27", "mnVtaGen", "Por Vendedores", "", "FrmCVend", A::HijoContado, X::Ninguna, L, ""},
    {"mnVtaArray_28", "mnVtaGen", "Semanales", "", "FrmVtasSemanales", A::HijoContado, X::Ninguna, L, ""},
    {"mn_rvpm", "mn_rvta", "Ventas por Médicos", "", "FrmRMedicos", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rap", "mn_rvta", "Artículos por Clientes", "04.017.017", "FrmRepCteArt", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lcli", "mn_rvta", "Listado de Clientes", "04.017.020", "FrmLtoClientes", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ipa", "mn_rvta", "Artículos Ventas/Compras", "04.017.021", "FrmRepArtPer", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_aag", "mn_rvta", "Artículos Agrupados", "04.017.022", "FrmArtXGru", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rsp", "mn_rvta", "Servicios(Patente)", "04.017.023", "FrmRServXCli", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ipv", "mn_rvta", "Ingresos por Vendedor", "04.017.024", "FrmRepVenPer", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_tpi", "mn_rvta", "Total por Instalador", "04.017.025", "FrmrInsPer", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_tpc", "mn_rvta", "Total por Cobrador", "04.017.026", "FrmCobPer", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lco", "mn_rvta", "Comisiones", "04.017.027", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_rcom", "mn_lco", "Clásica", "04.017.027.001", "FrmRepComision", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_cre", "mn_lco", "Resumida", "04.017.027.002", "FrmComRes", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_comser", "mn_lco", "Servicios", "", "FrmRepServicio", A::HijoContado, X::Ninguna, 0, ""},
    {"mnComArray_21", "mn_lco", "VtaporProd", "", "", A::Accion, X::Ninguna, O, ""},
    {"mnComArray_22", "mn_lco", "Por Artículos", "", "FrmRComxProd", A::HijoContado, X::Ninguna, L, ""},
    {"mn_pmvoc", "mn_rvta", "Productos mas Vendidos ó Comprados", "04.017.029", "FrmRepArtMV", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_myp", "mn_rvta", "Moldes y Piezas", "04.017.030", "FrmRepMyP", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_vcdc", "mn_rvta", "Cuadre de Caja", "04.017.031", "FrmRepCom", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_robr", "mn_rvta", "Obras", "04.017.032", "FrmRobras", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rop", "mn_rvta", "Pólizas", "", "FrmRpoliza", A::Hijo, X::PeriodoPolizas, 0, ""},
    {"mn_lae", "mn_rvta", "Reporte I.A.E", "", "FrmRepLae", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rfis", "mn_06", "Reportes Fiscales", "04.018", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_repxz", "mn_rfis", "Reporte X y Z", "04.018.001", "FrmRepXZ", A::Modal, X::ReporteXZ, D, ""},
    {"mn_ffm", "mn_rfis", "Mantenimiento", "04.018.002", "FrmMtto", A::ModalContado, X::Ninguna, D, ""},

    // ---- Inventarios -------------------------------------------------------
    {"mn_07", "", "Inventarios", "05", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_almacen", "mn_07", "Almacén", "05.001", "FrmAlmacen", A::HijoContado, X::Ninguna, D, ""},
    {"mn_gen_nr", "mn_07", "Generar Nota Recepción", "03.003", "FrmDetNR", A::HijoContado, X::Ninguna, D, ""},
    {"mn_pr04", "mn_07", "Despacho de Mercancía", "05.002", "FrmListDes", A::HijoContado, X::Ninguna, D, ""},
    {"mn_isi", "mn_07", "Solicitudes Internas", "05.003", "FrmDetSol", A::Hijo, X::ComprasModoSolicitud, D, ""},
    {"mn_rii", "mn_07", "Requisición Interna", "05.004", "FrmDetSol", A::Hijo, X::ComprasModoRequisicion, D, ""},
    {"op_pt", "mn_07", "Productos Terminados", "05.005", "FrmListaPt", A::HijoContado, X::Ninguna, D, ""},
    {"mn_ai", "mn_07", "Ajustar Inventario", "05.006", "FrmAjusInv", A::HijoContado, X::Ninguna, D, ""},
    {"mn_vera", "mn_07", "Verificar Almacenes", "05.007", "FrmVerAlm", A::ModalContado, X::Ninguna, D, ""},
    {"mn_smi", "mn_07", "Solicitud de Mantenimiento", "05.008", "FrmDetMtto", A::HijoContado, X::Ninguna, D, ""},
    {"mn_racp", "mn_07", "Reajustar Costos", "", "", A::Accion, X::ReajustarCostos, 0, ""},
    {"mn_rep_inv", "mn_07", "Reportes", "05.009", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_ldi2", "mn_rep_inv", "Libro de Inventario", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_ldi", "mn_ldi2", "Clásico", "05.009.001.001", "FrmLibroInventario", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lss", "mn_ldi2", "SENIAT (Modelo1)", "05.009.001.002", "FrmLibroSeniat", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lss2", "mn_ldi2", "SENIAT (Modelo2)", "05.009.001.003", "FrmLibroSeniat2", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_inv_gen", "mn_rep_inv", "Inventario General", "05.009.002", "FrmInvAlm", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_por_alm", "mn_rep_inv", "Productos por Almacén", "05.009.003", "FrmInvxAlm", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_mpa", "mn_rep_inv", "Movimientos por Almacenes", "05.009.004", "FrmRepMovXInv", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_smm", "mn_rep_inv", "Stock Máximo y Mínimo", "05.009.005", "FrmInvMaxMin", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ppu", "mn_rep_inv", "Productos por Ubicación", "05.009.006", "FrmInvUbi", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_resinv", "mn_rep_inv", "Movimientos de Inventarios", "05.009.007", "FrmResInv", A::HijoContado, X::Ninguna, 0, ""},
    {"rp_invdm", "mn_rep_inv", "Despacho de Mercancía", "05.009.008", "FrmRepDesp", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_exl", "mn_rep_inv", "Existencia por Lotes", "05.009.009", "FrmRepInvLote", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_apl", "mn_rep_inv", "Artículos por Lotes", "05.009.010", "FrmRepLoteUC", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ajuste", "mn_rep_inv", "Ajustes en el período", "05.009.011", "FrmRepAjusInv", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rromana", "mn_rep_inv", "Reporte Romana", "", "FrmRepRomana", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_invpt", "mn_rep_inv", "Transporte", "05.009.012", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_spv", "mn_invpt", "Solicitudes por Vehículo", "05.009.012.001", "FrmInvxVeh", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_Spt", "mn_invpt", "Solicitudes por Transportista", "05.009.012.002", "FrmInvxSol", A::HijoContado, X::Ninguna, 0, ""},

    // ---- Logística (never switched off by rights) --------------------------
    {"mn_log", "", "Logística", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_aal", "mn_log", "Asignar Almacenista", "", "FrmAsigAlm", A::Modal, X::Ninguna, 0, ""},
    {"mn_lpd", "mn_log", "Pedidos Despachados", "", "FrmLogPedDes", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_lpa", "mn_log", "Pedidos Almacenista", "", "FrmRepPedAlm", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_gdt", "mn_log", "Guías Transportes", "", "FrmGuiaTransporte", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_me", "mn_log", "Mesas ", "", "FrmMesas", A::Modal, X::Ninguna, 0, ""},
    {"mn_sap", "mn_log", "Seriales a productos", "", "FrmRepSerial", A::Hijo, X::Ninguna, 0, ""},

    // ---- Configuración -----------------------------------------------------
    {"mn_08", "", "Configuración", "06", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_ee", "mn_08", "Ejercicio Económico", "06.001", "FrmEjerEcon", A::ModalContado, X::Ninguna, D, ""},
    {"mn15", "mn_08", "Datos de la Empresa", "06.002", "FrmEmp", A::ModalContado, X::Ninguna, D, ""},
    {"mn14", "mn_08", "Correlativos", "06.003", "FrmCorr", A::ModalContado, X::Ninguna, D, ""},
    {"mn_td", "mn_08", "Tipos de Documentos", "06.004", "FrmTipoDoc", A::ModalContado, X::Ninguna, D, ""},
    {"mn_ret_islr", "mn_08", "Retenciones / Impuestos", "", "FrmConfRet", A::ModalContado, X::PermisoRetenciones, 0, ""},
    {"mn_dolar", "mn_08", "Dólar", "06.009", "FrmDolar", A::Modal, X::Ninguna, D, ""},
    {"mn10", "mn_08", "Usuarios", "06.010", "FrmVend", A::ModalContado, X::Ninguna, D, ""},
    {"mn_agenda", "mn_08", "Agenda", "06.011", "FrmAgenda", A::ModalContado, X::Ninguna, D, ""},
    {"mn_rauditoria", "mn_08", "Auditoría", "06.012", "FrmRepAuditoria", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_ccv", "mn_08", "Comisiones", "", "FrmConfComision", A::ModalContado, X::Ninguna, 0, ""},
    {"mn_gac", "mn_08", "Gastos Adicionales en Compras", "06.015", "FrmGA", A::ModalContado, X::Ninguna, D, ""},
    {"mn_emp", "mn_08", "Empleados", "06.010", "frmTrab", A::ModalContado, X::Ninguna, D, ""},
    {"mn_fze", "mn_08", "Formato Zebra", "", "FrmFormatoZebra", A::Modal, X::Ninguna, 0, ""},
    // Price index and the inflation-adjustment report.
    {"mn_ipc", "mn_08", "I.P.C.", "06.007", "FrmTasaInt", A::Modal, X::Ninguna, 0, ""},
    {"mn_ajinf", "mn_rc", "Ajuste por Inflación", "", "FrmAjuxInf", A::Hijo, X::Ninguna, 0, ""},

    // ---- Transporte --------------------------------------------------------
    {"mn_09", "", "Transporte", "07", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_veh", "mn_09", "Vehículos", "07.001", "FrmVehiculo", A::ModalContado, X::Ninguna, D, ""},
    {"mn_dst", "mn_09", "Destino Tarifa", "07.002", "FrmDestinoDiario", A::HijoContado, X::Ninguna, D, ""},
    {"mn_ar", "mn_09", "Asignar Ruta", "07.003", "FrmAsigRuta", A::HijoContado, X::Ninguna, D, ""},
    {"mn_trde", "mn_09", "Relación de Entrega", "07.004", "FrmRelEnt", A::HijoContado, X::Ninguna, D, ""},
    {"mn_tat", "mn_09", "Ajustar Tarifas", "07.005", "FrmTat", A::HijoContado, X::Ninguna, D, ""},
    {"mn_rept", "mn_09", "Reportes", "07.006", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_rptra", "mn_rept", "Rutas por Transportista", "07.006.001", "FrmRPT", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_gpr", "mn_rept", "Comisión por Transportista", "07.006.002", "FrmRPN", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rde", "mn_rept", "Relación de Entrega", "07.006.003", "FrmRepRelEnt", A::HijoContado, X::Ninguna, 0, ""},

    // ---- MultiMonedas ------------------------------------------------------
    {"mn_12", "", "MultiMonedas", "08", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_m01", "mn_12", "Crear Monedas", "08.001", "FrmMMoneda", A::Modal, X::Ninguna, D, ""},
    {"mn_m02", "mn_12", "Asignar Valores", "08.002", "FrmMMAsignar", A::Modal, X::Ninguna, D, ""},

    // ---- Producción --------------------------------------------------------
    {"mn_10", "", "Producción", "09", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_conp", "mn_10", "Configuración", "09.001", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_maq", "mn_conp", "Maquinarias", "09.001.001", "FrmMaquinaria", A::ModalContado, X::Ninguna, D, ""},
    {"mn_comp", "mn_conp", "Componentes", "09.001.002", "FrmComponente", A::ModalContado, X::Componentes, D, ""},
    {"mn_cot", "mn_conp", "Cotizar", "09.001.003", "FrmCotizar", A::ModalContado, X::Ninguna, D, ""},
    {"mn_pr02", "mn_10", "Órdenes de Producción (Productos en proceso)", "09.002", "FrmProdDia", A::HijoContado, X::Ninguna, D, ""},
    {"pr_ba", "mn_10", "Mezclas (Batch)", "09.003", "FrmListaBatch", A::HijoContado, X::Ninguna, D, ""},
    {"mn_pr03", "mn_10", "Mano de Obra", "09.004", "FrmListaMO", A::HijoContado, X::Ninguna, D, ""},
    {"mn_prdia", "mn_10", "Producción Continua", "09.005", "FrmProdContinua", A::HijoContado, X::Ninguna, D, ""},
    {"mn_der", "mn_10", "Producción Derivados", "09.005", "FrmProPorcDet", A::HijoContado, X::Ninguna, D, ""},
    {"mn_sip", "mn_10", "Solicitudes Internas", "09.006", "FrmDetSol", A::Hijo, X::ComprasModoSolicitud, D, ""},
    {"mn_smp", "mn_10", "Solicitud de Mantenimiento", "09.007", "FrmDetMtto", A::HijoContado, X::Ninguna, D, ""},
    // The maintenance department's own openings keep their codes of group "08" (the group's menu is
    // the currencies' one): they stand in a submenu of production.
    {"mn_mtto", "mn_10", "Mantenimiento", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_smim", "mn_mtto", "Solicitud Interna de Mantenimiento", "08.003", "FrmDetMtto", A::HijoContado, X::Ninguna, D, ""},
    {"mn_pmtto", "mn_mtto", "Planificar Mantenimientos", "08.004", "FrmPlanMtto", A::Modal, X::Ninguna, D, ""},
    {"mn_rmtto", "mn_mtto", "Reportes", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_rims", "mn_rmtto", "Insumos por Mantenimientos", "08.005.002", "FrmRInsMtto", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rmaf", "mn_rmtto", "Mantenimiento Activo Fijo", "08.005.003", "FrmRMttoAF", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rmmq", "mn_rmtto", "Mantenimiento Maquinaria", "08.005.004", "FrmRMttoMq", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rp01", "mn_10", "Reportes", "09.008", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_rpro", "mn_rp01", "Producción (Batch)", "09.008.001", "FrmProdRep", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rpd", "mn_rp01", "Producción Detallada", "09.008.002", "FrmRepPT", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_rpdm", "mn_rp01", "Despacho de Mercancía", "09.008.003", "FrmRepDesp", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_artf", "mn_rp01", "Artículos Facturados", "09.008.004", "FrmArtDesp", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_pmo", "mn_rp01", "Mano de Obra", "09.008.005", "FrmRepMot", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_prd", "mn_rp01", "Producción Continua", "09.008.006", "FrmRepPC", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_costo", "mn_rp01", "Costo por Producción", "09.008.007", "FrmCostoProd", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_cdpd", "mn_rp01", "Costo de Producción Detallado", "09.008.008", "FrmRCPD", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_cvsp", "mn_rp01", "Componentes vs Producido", "", "FrmProdvsRec", A::HijoContado, X::Ninguna, 0, ""},

    // ---- Gerencia (never switched off by rights) ---------------------------
    {"mn_11", "", "Gerencia", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_apa", "mn_11", "Aprobar Anticipos", "10.001", "FrmDetAnt", A::HijoContado, X::Ninguna, D, ""},
    {"mn_sig", "mn_11", "Solicitudes Internas", "10.002", "FrmDetSol", A::Hijo, X::ComprasModoSolicitud, D, ""},
    {"mn_ggs", "mn_11", "Gastos Semanales", "10.003", "FrmRepPagoMes", A::HijoContado, X::Ninguna, 0, ""},
    {"mn_apg", "mn_11", "Ajuste de Precios", "10.004", "FrmAPG", A::HijoContado, X::Ninguna, D, ""},

    // ---- Ventana and Ayuda -------------------------------------------------
    {"mn16", "", "Ventana", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"Cascada", "mn16", "Cascada", "", "", A::Accion, X::Cascada, 0, ""},
    {"mn_ayuda", "", "Ayuda", "", "", A::Submenu, X::Ninguna, 0, ""},
    {"mn_acd", "mn_ayuda", "Acerca de ", "", "FrmVentAyuda", A::Modal, X::ConsolaSoporte, 0, ""},

    // ---- Menu: the bank-movement window's context menu ---------------------
    {"mn_menu", "", "Menu", "", "", A::Submenu, X::Ninguna, O, ""},
    {"mn_anular", "mn_menu", "Anular Movimiento", "02.001", "mn_anular_Click", A::Accion, X::ProcedimientoHijo, D, ""},
    {"mn_eli", "mn_menu", "Eliminar Movimiento", "02.001", "mn_eli_Click", A::Accion, X::ProcedimientoHijo, D, ""},
    {"mn_desc", "mn_menu", "Desconciliar", "02.001", "mn_desc_Click", A::Accion, X::ProcedimientoHijo, D, ""},
    {"mn_esi", "mn_menu", "Eliminar *Saldo Inicial*", "02.001", "mn_eli_saldoini_Click", A::Accion, X::ProcedimientoHijo, D, ""},
};

// Codes that windows opened from the settings menu test on their buttons and that the menu
// catalogue of older companies lacks, each granted, when first added, to the holders of the
// code its button tested before.
constexpr CodigoMenuAgregado kCodigosAgregados[] = {
    {"06.019", "IGTF", "06.008"},
    {"06.020", "Comisión por Productos", "06.014"},
};

// Codes that earlier versions of this program put on menu entries which test no right; they
// are taken out of the menu catalogue and of the users' rights.
constexpr const char* kCodigosRetirados[] = {
    "03.013.021", "04.020", "04.021", "04.022", "04.023", "04.024", "04.025", "04.026", "05.010",
    "05.011",     "05.012", "05.013", "05.014", "06.016", "06.017", "06.018", "06.021",
};

}  // namespace

std::span<const EntradaMenu> entradas_menu() { return kEntradas; }

const EntradaMenu* buscar_entrada_menu(const char* objeto) {
    for (const auto& e : kEntradas)
        if (std::strcmp(e.objeto, objeto) == 0) return &e;
    return nullptr;
}

std::span<const CodigoMenuAgregado> codigos_agregados() { return kCodigosAgregados; }

std::span<const char* const> codigos_retirados() { return kCodigosRetirados; }

}  // namespace morvel
